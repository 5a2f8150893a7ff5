#include "screens/ossel/readout_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "gfx/digit_fonts_565.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"

namespace ossel {

namespace {

int DigitCount(const char* text) {
    int digits = 0;
    for (const char* c = text; *c != '\0'; ++c) digits += std::isdigit(static_cast<unsigned char>(*c)) ? 1 : 0;
    return digits;
}

void DrawField(const ReadoutFont& font, std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour,
               std::uint16_t ground) {
    LcdFill565(x, y, font.width, font.height, ground);
    font.draw(x, y, text, colour, ground);
}

}  // namespace

// Widths: the digit advances, the point's and the unit's.
const ReadoutFont k12x16Readout{.draw = Gfx12x16Digits565, .width = 4 * 12 + 8 + 12, .height = 16};
const ReadoutFont k12x17ShortReadout{.draw = Gfx12x17Digits565, .width = 3 * 12 + 8 + 8, .height = 17};
const ReadoutFont k16x23Readout{.draw = Gfx16x23Digits565, .width = 4 * 16 + 8 + 16, .height = 23};
// The widest unit, A, is 14 columns; V is 12.
const ReadoutFont k20x29Readout{.draw = Gfx20x29Digits565, .width = 4 * 20 + 12 + 14, .height = 29};
const ReadoutFont k28x30Readout{.draw = Gfx28x30Digits565, .width = 4 * 28 + 12 + 24, .height = 30};
const ReadoutFont k32x43Readout{.draw = Gfx32x43Digits565, .width = 4 * 32 + 8, .height = 43};

void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, const char* unit) {
    FormatMilli4Clamped(buffer, size, value, unit);
}

void FormatShortReadout(char* buffer, std::size_t size, std::uint32_t value, const char* unit) {
    FormatMilli3(buffer, size, value, unit);
    if (DigitCount(buffer) > 3) std::snprintf(buffer, size, "999%s", unit);
}

void DrawReadout(const ReadoutFont& font, std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit,
                 std::uint16_t colour, std::uint16_t ground) {
    char text[kReadoutTextSize];
    FormatReadout(text, sizeof text, value, unit);
    DrawField(font, x, y, text, colour, ground);
}

void DrawShortReadout(const ReadoutFont& font, std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit,
                      std::uint16_t colour, std::uint16_t ground) {
    char text[kReadoutTextSize];
    FormatShortReadout(text, sizeof text, value, unit);
    DrawField(font, x, y, text, colour, ground);
}

std::uint32_t PowerMilliwatts(std::uint32_t milliamps, std::uint32_t millivolts) {
    const std::uint64_t milliwatts = std::uint64_t{milliamps} * millivolts / 1000;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(milliwatts, kLargestKey));
}

}  // namespace ossel
