#pragma once

#include <cstddef>
#include <cstdint>

// A reading in a digits font, kept to the digits of its field: the field is cleared over the
// widest text its format can give, then the text drawn, so a narrower text leaves nothing of
// a wider one.

using DigitsFunction = void (*)(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg,
                                std::uint16_t bg);

// A digits font and the advances of what a readout text holds.
struct ReadoutFont {
    DigitsFunction draw;
    std::uint8_t digit;
    std::uint8_t point;
    std::uint8_t unit;  // the widest unit the font has
    std::uint8_t height;
};

extern const ReadoutFont k12x16Readout;
extern const ReadoutFont k12x17Readout;
extern const ReadoutFont k16x23Readout;
extern const ReadoutFont k20x22Readout;
extern const ReadoutFont k20x29Readout;
extern const ReadoutFont k28x30Readout;
extern const ReadoutFont k32x43Readout;  // draws no units

// The number format of a readout: FormatMilli3 or FormatMilli4, named by how many digits it shows.
enum class ReadoutFormat : std::uint8_t { kMilli3 = 3, kMilli4 = 4 };

// The longest text FormatReadout writes, with its unit and the terminator, fits.
constexpr std::size_t kReadoutTextSize = 16;

// The format's text kept to its digits: FormatMilli4Clamped for four, and FormatMilli3 showing
// 999 past 999. The unit may be null.
void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, ReadoutFormat format, const char* unit);

// The box of the widest text the format can give, with the unit unless it is null.
std::uint16_t ReadoutWidth(const ReadoutFont& font, ReadoutFormat format, const char* unit);

// The box cleared to bg, then the text.
void DrawReadout(const ReadoutFont& font, ReadoutFormat format, std::uint16_t x, std::uint16_t y, std::uint32_t value,
                 const char* unit, std::uint16_t fg, std::uint16_t bg);
