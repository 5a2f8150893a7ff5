#pragma once

#include <cstddef>
#include <cstdint>

// How the Brann screens draw their readings: a value in a number format and a digit font,
// and whether it moved far enough from the value last drawn (in g_DisplayCache) to draw again.
namespace brann {

using DigitFont = void (*)(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
using NumberFormat = void (*)(char* buffer, std::size_t size, std::uint32_t value, const char* suffix);

struct Readout {
    std::uint16_t x;
    std::uint16_t y;
    DigitFont font;
    NumberFormat format;
    const char* suffix;
};

void DrawReadout(const Readout& readout, std::uint32_t value, std::uint16_t fg, std::uint16_t bg);

// Cache slots: 16-bit at an even offset, 32-bit where the reading needs it.
bool MovedU16(std::size_t slot, std::uint16_t value, std::uint16_t beyond);
bool MovedU32(std::size_t slot, std::uint32_t value, std::uint32_t beyond);

}  // namespace brann
