#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sim {

// The application images the simulated box's boot loader knows, made by the simulation, not
// by any maker:
//   0  u32  kSimFirmwareMagic
//   4  u16  device id the image is for
//   6  u8   firmware version
//   7  u8   0
//   8  u32  body length
//  12  u32  CRC-32 of the body
//  16  body
// A download may carry padding after the body.
inline constexpr std::uint32_t kSimFirmwareMagic = 0x46534D53;  // "SMSF"
inline constexpr std::size_t kSimFirmwareHeaderBytes = 16;

struct SimFirmware {
    std::uint16_t deviceId = 0;
    std::uint8_t version = 0;
};

// An image for `firmware` with a body of `bodyBytes` bytes that look like code.
std::vector<std::uint8_t> MakeSimFirmwareImage(SimFirmware firmware, std::size_t bodyBytes);

// The firmware an image carries; none when it is not whole and unchanged in this layout.
std::optional<SimFirmware> ReadSimFirmwareImage(std::span<const std::uint8_t> image);

}  // namespace sim
