#pragma once

#include <cstddef>
#include <cstdint>

// The BQN5214D readouts of measured values: FormatMilli4 texts in a digits font, each in a
// field that holds four digits, a point and the unit.
namespace bqn5214 {

using DigitsFunction = void (*)(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg,
                                std::uint16_t bg);

// A digits font and the box of its widest readout text (the 32 x 43 font draws no units).
struct ReadoutFont {
    DigitsFunction draw;
    std::uint16_t width;
    std::uint16_t height;
};

extern const ReadoutFont k12x16Readout;
extern const ReadoutFont k12x17Readout;
extern const ReadoutFont k16x23Readout;
extern const ReadoutFont k20x22Readout;
extern const ReadoutFont k32x43Readout;

// The longest text FormatReadout writes, with its unit and the terminator, fits.
constexpr std::size_t kReadoutTextSize = 16;

// FormatMilli4Clamped: four digits at most, and a value past 9999 shows 9999.
void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, const char* unit);

// The field cleared to `ground`, then the text, so a narrower text leaves nothing of a wider one.
void DrawReadout(const ReadoutFont& font, std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit,
                 std::uint16_t colour, std::uint16_t ground);

}  // namespace bqn5214
