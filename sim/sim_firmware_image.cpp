/*
 * Builds and recognises firmware images for the simulation. The maker fills in a repeatable body
 * and then a header holding its length and CRC; the reader returns the device id and version only
 * if magic, length and CRC all agree.
 */
#include "sim/sim_firmware_image.h"

#include "base/byte_order.h"
#include "base/checksums.h"

namespace sim {
namespace {

constexpr std::size_t kMagic = 0;
constexpr std::size_t kDeviceId = 4;
constexpr std::size_t kVersion = 6;
constexpr std::size_t kBodyLength = 8;
constexpr std::size_t kBodyCrc = 12;

}  // namespace

std::vector<std::uint8_t> MakeSimFirmwareImage(SimFirmware firmware, std::size_t bodyBytes) {
    std::vector<std::uint8_t> image(kSimFirmwareHeaderBytes + bodyBytes, 0);
    // A fixed sequence: the same image on every run.
    std::uint32_t state = 0x2545F491;
    for (std::size_t i = kSimFirmwareHeaderBytes; i < image.size(); ++i) {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23, since the low bits of such a generator repeat after very few steps.
        image[i] = static_cast<std::uint8_t>(state >> 16);
    }
    const std::span<const std::uint8_t> body(image.data() + kSimFirmwareHeaderBytes, bodyBytes);
    WriteU32Le(&image[kMagic], kSimFirmwareMagic);
    WriteU16Le(&image[kDeviceId], firmware.deviceId);
    image[kVersion] = firmware.version;
    WriteU32Le(&image[kBodyLength], static_cast<std::uint32_t>(bodyBytes));
    WriteU32Le(&image[kBodyCrc], Crc32Update(0, body));
    return image;
}

std::optional<SimFirmware> ReadSimFirmwareImage(std::span<const std::uint8_t> image) {
    if (image.size() < kSimFirmwareHeaderBytes || ReadU32Le(&image[kMagic]) != kSimFirmwareMagic) return std::nullopt;
    const std::uint32_t bodyLength = ReadU32Le(&image[kBodyLength]);
    // The size is known to cover the header, so the subtraction cannot wrap. A 100-byte body in a
    // 128-byte image passes, and its 12 trailing bytes stay out of the CRC.
    if (bodyLength > image.size() - kSimFirmwareHeaderBytes) return std::nullopt;
    if (Crc32Update(0, image.subspan(kSimFirmwareHeaderBytes, bodyLength)) != ReadU32Le(&image[kBodyCrc])) {
        return std::nullopt;
    }
    return SimFirmware{.deviceId = ReadU16Le(&image[kDeviceId]), .version = image[kVersion]};
}

}  // namespace sim
