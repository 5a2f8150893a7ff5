#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

enum class PadByte { kWithout, kWith };

// Builds an image record from raw pixel bytes (rows top-down) with the LZO1X-1 compressor,
// optionally counting one 0x00 after the end marker.
std::vector<std::uint8_t> PackImageRecord(std::uint16_t width, std::uint16_t height,
                                          const std::vector<std::uint8_t>& pixelBytes,
                                          PadByte pad = PadByte::kWithout);

// The same for RGB565 pixels, stored little-endian.
std::vector<std::uint8_t> PackRecord565(std::uint16_t width, std::uint16_t height,
                                        const std::vector<std::uint16_t>& pixels, PadByte pad = PadByte::kWithout);

}  // namespace testing_support
