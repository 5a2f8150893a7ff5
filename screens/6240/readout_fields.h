#pragma once

#include <cstddef>
#include <cstdint>

#include "lcd/colour.h"

namespace supply6240 {

// The 6240 readouts of measured values and set points: a number kept to the digits of its field, drawn in a
// digits font over a cleared field, so a narrower text leaves nothing of a wider one.

using DigitsRoutine = void (*)(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);

// A digits font and the advances its readout texts are made of.
struct DigitsFont {
    DigitsRoutine draw;
    std::uint8_t digitAdvance;
    std::uint8_t pointAdvance;
    std::uint8_t unitAdvance;  // the widest unit letter
    std::uint8_t height;
};

extern const DigitsFont kDigits12x16;
extern const DigitsFont kDigits12x17;
extern const DigitsFont kDigits16x23;
extern const DigitsFont kDigits20x22;
extern const DigitsFont kDigits20x29;
extern const DigitsFont kDigits32x43;  // draws no units

// The formatter of a readout and the digits its field holds.
enum class ReadoutFormat : std::uint8_t {
    kMilli3Short,      // FormatMilli3Short of a 16-bit setting: two digits
    kMilli3,           // FormatMilli3 of a 16-bit setting: three digits
    kMilli4,           // FormatMilli4Clamped: four digits
    kTenThousandths5,  // FormatTenThousandths5 kept to five digits
};

// Room for the longest text FormatReadout writes, with a one-letter unit and the terminator.
constexpr std::size_t kReadoutTextSize = 16;

// The format's text, never more digits than its field holds: past them FormatMilli4Clamped
// shows 9999 and the five-digit current 99999. `unit` may be null.
void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, ReadoutFormat format, const char* unit);

// The widest text of the format, with the unit when there is one.
std::uint16_t ReadoutFieldWidth(const DigitsFont& font, ReadoutFormat format, bool unit);

// The field cleared to `ground`, then the readout over it.
void DrawReadoutField(const DigitsFont& font, ReadoutFormat format, std::uint16_t x, std::uint16_t y,
                      std::uint32_t value, const char* unit, COLORREF colour, COLORREF ground);

}  // namespace supply6240
