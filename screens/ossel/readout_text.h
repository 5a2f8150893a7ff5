#pragma once

#include <cstddef>
#include <cstdint>

// The Ossel readouts of measured and computed values: FormatMilli4 texts in a digits font,
// each in a field that holds four digits, a point and the unit.
namespace ossel {

using DigitsFunction = void (*)(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg,
                                std::uint16_t bg);

// A digits font and the box of its widest readout text (the 32 x 43 font draws no units).
struct ReadoutFont {
    DigitsFunction draw;
    std::uint16_t width;
    std::uint16_t height;
};

extern const ReadoutFont k12x16Readout;
extern const ReadoutFont k12x17ShortReadout;  // three digits, for FormatShortReadout
extern const ReadoutFont k16x23Readout;
extern const ReadoutFont k20x29Readout;
extern const ReadoutFont k28x30Readout;
extern const ReadoutFont k32x43Readout;

// The longest text FormatReadout writes, with its unit and the terminator, fits.
constexpr std::size_t kReadoutTextSize = 16;

// FormatMilli4 kept to four digits (FormatMilli4Clamped): from 1000 no places, past 9999 9999.
void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, const char* unit);
// FormatMilli3 kept to three digits: past 999 it shows 999.
void FormatShortReadout(char* buffer, std::size_t size, std::uint32_t value, const char* unit);

// The texts of FormatReadout in ASCII font 0 (6 x 12 cells): six characters at most.
constexpr std::uint16_t kReadout6x12Width = 6 * 6;

// The field cleared to `ground`, then the text, so a narrower text leaves nothing of a wider one.
void DrawReadout(const ReadoutFont& font, std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit,
                 std::uint16_t colour, std::uint16_t ground);
// The same with FormatShortReadout.
void DrawShortReadout(const ReadoutFont& font, std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit,
                      std::uint16_t colour, std::uint16_t ground);

// A reading as a display-cache slot keeps it: never within 2 of the emptied slot's 0xFFFFFFFF,
// so that a readout redrawn on a change (or on one of more than 2) draws any first reading,
// a faulty 0xFFFFFFFF too (FormatReadout shows them all alike).
constexpr std::uint32_t kEmptiedSlot = 0xFFFFFFFFu;
constexpr std::uint32_t kLargestKey = kEmptiedSlot - 3;
constexpr std::uint32_t CacheKey(std::uint32_t value) { return value < kLargestKey ? value : kLargestKey; }

// mA x mV / 1000 in 64 bits, saturating at the largest cache key.
std::uint32_t PowerMilliwatts(std::uint32_t milliamps, std::uint32_t millivolts);

}  // namespace ossel
