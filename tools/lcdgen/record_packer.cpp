/*
 * Lays out image records and mono bitmaps as bytes, both opening with little-endian 16-bit sizes
 * written by AppendU16. An image is compressed before its header is written, because the header
 * carries the packed length.
 */
#include "tools/lcdgen/record_packer.h"

#include <lzo/lzo1x.h>

#include "tools/lcdgen/lcdgen_error.h"

namespace {

// Bits above the low 16 are dropped, so callers must keep values within 65535. 320 becomes 0x40,
// 0x01.
void AppendU16(std::vector<std::uint8_t>& out, std::size_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

}  // namespace

std::vector<std::uint8_t> PackImageRecord(const std::string& name, int width, int height,
                                          const std::vector<std::uint8_t>& pixelBytes) {
    if (lzo_init() != LZO_E_OK) throw LcdgenError("liblzo2 does not start");
    // LZO1X-1 can expand data that does not compress, and it does not check the output's size, so
    // the buffer must hold this worst case.
    std::vector<std::uint8_t> stream(pixelBytes.size() + pixelBytes.size() / 16 + 64 + 3);
    std::vector<std::uint8_t> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint packed = 0;
    if (lzo1x_1_compress(pixelBytes.data(), pixelBytes.size(), stream.data(), &packed, work.data()) != LZO_E_OK) {
        throw LcdgenError(name + ": the LZO1X-1 compressor failed");
    }
    // Must come before the header is written, or AppendU16 would silently cut the length short.
    if (packed > kMaxPackedLength) {
        throw LcdgenError(name + ": packs to " + std::to_string(packed) + " bytes; a record holds at most " +
                          std::to_string(kMaxPackedLength));
    }
    std::vector<std::uint8_t> record;
    AppendU16(record, static_cast<std::size_t>(width));
    AppendU16(record, static_cast<std::size_t>(height));
    AppendU16(record, packed);
    record.insert(record.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(packed));
    return record;
}

std::vector<std::uint8_t> MonoBitmap(int width, int height, const std::vector<std::uint8_t>& rows) {
    std::vector<std::uint8_t> bitmap;
    AppendU16(bitmap, static_cast<std::size_t>(width));
    AppendU16(bitmap, static_cast<std::size_t>(height));
    bitmap.insert(bitmap.end(), rows.begin(), rows.end());
    return bitmap;
}
