/*
 * Builds packed image records for tests: six header bytes with width, height and packed length,
 * each 16 bits little-endian, then the LZO1X-1 data. PackRecord565 turns its pixels into bytes and
 * leaves the rest to PackImageRecord. Width and height go into the header as given, without a
 * comparison with the amount of pixel data.
 */
#include "tests/support/packed_record.h"

#include <lzo/lzo1x.h>

#include "base/byte_order.h"

#include <algorithm>
#include <stdexcept>

namespace testing_support {

std::vector<std::uint8_t> PackImageRecord(std::uint16_t width, std::uint16_t height,
                                          const std::vector<std::uint8_t>& pixelBytes, PadByte pad) {
    // Runs once per process and keeps the outcome, so after a failed start later calls throw too.
    static const bool ready = lzo_init() == LZO_E_OK;
    if (!ready) throw std::runtime_error("lzo_init failed");

    // Worst case growth of LZO1X-1 on incompressible input.
    std::vector<std::uint8_t> packed(pixelBytes.size() + pixelBytes.size() / 16 + 64 + 3);
    std::vector<std::uint8_t> work(LZO1X_1_MEM_COMPRESS);
    // The compressor overwrites this with the number of bytes it produced.
    lzo_uint packedLength = packed.size();
    if (lzo1x_1_compress(pixelBytes.data(), pixelBytes.size(), packed.data(), &packedLength, work.data()) != LZO_E_OK) {
        throw std::runtime_error("lzo1x_1_compress failed");
    }
    packed.resize(packedLength);
    if (pad == PadByte::kWith) packed.push_back(0x00);
    // Tested after the pad byte, which the 16-bit length field counts: 65535 packed bytes fit, but
    // with a pad they make 65536 and throw.
    if (packed.size() > 0xFFFF) throw std::length_error("record packs to more than 65535 bytes");

    const auto length = static_cast<std::uint16_t>(packed.size());
    std::vector<std::uint8_t> record(6 + packed.size());
    WriteU16Le(&record[0], width);
    WriteU16Le(&record[2], height);
    WriteU16Le(&record[4], length);
    std::copy(packed.begin(), packed.end(), record.begin() + 6);
    return record;
}

std::vector<std::uint8_t> PackRecord565(std::uint16_t width, std::uint16_t height,
                                        const std::vector<std::uint16_t>& pixels, PadByte pad) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 2);
    for (std::uint16_t p : pixels) {
        bytes.push_back(static_cast<std::uint8_t>(p));
        bytes.push_back(static_cast<std::uint8_t>(p >> 8));
    }
    return PackImageRecord(width, height, bytes, pad);
}

}  // namespace testing_support
