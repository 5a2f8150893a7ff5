#include "screens/bqn5214/readout_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "gfx/digit_fonts_565.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"

namespace bqn5214 {

namespace {

using Formatter = void (*)(char* buffer, std::size_t size, std::uint32_t value, const char* suffix);

int DigitCount(const char* text) {
    int digits = 0;
    for (const char* c = text; *c != '\0'; ++c) digits += std::isdigit(static_cast<unsigned char>(*c)) ? 1 : 0;
    return digits;
}

int DecimalCount(const char* text) {
    const char* point = std::strchr(text, '.');
    if (point == nullptr) return 0;
    int decimals = 0;
    for (const char* c = point + 1; std::isdigit(static_cast<unsigned char>(*c)); ++c) ++decimals;
    return decimals;
}

// The formatter's text of value / 1000 in `width` places; one with more than `digits` digits
// takes one decimal fewer until it fits, and past them all nines.
void FormatKept(char* buffer, std::size_t size, std::uint32_t value, const char* unit, Formatter format, int digits,
                int width) {
    format(buffer, size, value, unit);
    const float x = static_cast<float>(value) / 1000.0f;
    for (int decimals = DecimalCount(buffer) - 1; DigitCount(buffer) > digits && decimals >= 0; --decimals) {
        std::snprintf(buffer, size, "%*.*f%s", width, decimals, static_cast<double>(x), unit);
    }
    if (DigitCount(buffer) <= digits) return;
    char nines[8] = {};
    std::memset(nines, '9', static_cast<std::size_t>(digits));
    std::snprintf(buffer, size, "%*s%s", width, nines, unit);
}

}  // namespace

// Widths: four digit advances, the point's and the unit's.
const ReadoutFont k12x16Readout{.draw = Gfx12x16Digits565, .width = 4 * 12 + 8 + 12, .height = 16};
const ReadoutFont k12x17Readout{.draw = Gfx12x17Digits565, .width = 4 * 12 + 8 + 8, .height = 17};
const ReadoutFont k16x23Readout{.draw = Gfx16x23Digits565, .width = 4 * 16 + 8 + 16, .height = 23};
const ReadoutFont k20x22Readout{.draw = Gfx20x22Digits565, .width = 4 * 20 + 12 + 16, .height = 22};
const ReadoutFont k32x43Readout{.draw = Gfx32x43Digits565, .width = 4 * 32 + 8, .height = 43};

void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, const char* unit) {
    FormatKept(buffer, size, value, unit, FormatMilli4, 4, 4);
}

void FormatSetPoint(char* buffer, std::size_t size, std::uint32_t value, const char* unit) {
    FormatKept(buffer, size, value, unit, FormatMilli3, 3, 3);
}

void FormatSetPointShort(char* buffer, std::size_t size, std::uint32_t value, const char* unit) {
    FormatKept(buffer, size, value, unit, FormatMilli3Short, 2, 3);
}

void DrawReadout(const ReadoutFont& font, std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit,
                 std::uint16_t colour, std::uint16_t ground) {
    char text[kReadoutTextSize];
    FormatReadout(text, sizeof text, value, unit);
    LcdFill565(x, y, font.width, font.height, ground);
    font.draw(x, y, text, colour, ground);
}

}  // namespace bqn5214
