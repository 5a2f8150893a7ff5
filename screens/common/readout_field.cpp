/*
 * Draws a number in a fixed-width field so that changing values leave no stray pixels. DrawReadout
 * formats the value, clears a box sized from the format rather than from the text at hand, and
 * draws over it. The font tables supply the glyph routine and the advances that size the box, so
 * the two must agree.
 */
#include "screens/common/readout_field.h"

#include <cctype>
#include <cstdio>

#include "gfx/digit_fonts_565.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"

namespace {

int DigitCount(const char* text) {
    int digits = 0;
    // The cast keeps isdigit defined for characters above 127, which may be negative as plain
    // char.
    for (const char* c = text; *c != '\0'; ++c) digits += std::isdigit(static_cast<unsigned char>(*c)) ? 1 : 0;
    return digits;
}

}  // namespace

const ReadoutFont k12x16Readout{.draw = Gfx12x16Digits565, .digit = 12, .point = 8, .unit = 12, .height = 16};
const ReadoutFont k12x17Readout{.draw = Gfx12x17Digits565, .digit = 12, .point = 8, .unit = 8, .height = 17};
const ReadoutFont k16x23Readout{.draw = Gfx16x23Digits565, .digit = 16, .point = 8, .unit = 16, .height = 23};
const ReadoutFont k20x22Readout{.draw = Gfx20x22Digits565, .digit = 20, .point = 12, .unit = 16, .height = 22};
// The widest unit, A, is 14 columns; V is 12.
const ReadoutFont k20x29Readout{.draw = Gfx20x29Digits565, .digit = 20, .point = 12, .unit = 14, .height = 29};
const ReadoutFont k28x30Readout{.draw = Gfx28x30Digits565, .digit = 28, .point = 12, .unit = 24, .height = 30};
// A unit advance of 0 means a unit adds nothing to the cleared width.
const ReadoutFont k32x43Readout{.draw = Gfx32x43Digits565, .digit = 32, .point = 8, .unit = 0, .height = 43};

void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, ReadoutFormat format, const char* unit) {
    if (format == ReadoutFormat::kMilli4) {
        FormatMilli4Clamped(buffer, size, value, unit);
        return;
    }
    FormatMilli3(buffer, size, value, unit);
    // Overflow is found by counting digits in the finished text: four or more turn into 999 with
    // the same unit. Digits in the unit would count too, so units must hold none.
    if (DigitCount(buffer) > 3) std::snprintf(buffer, size, "999%s", unit != nullptr ? unit : "");
}

std::uint16_t ReadoutWidth(const ReadoutFont& font, ReadoutFormat format, const char* unit) {
    const int unitWidth = unit != nullptr ? font.unit : 0;
    // The enum's value is the digit count. Four digits in k20x29Readout with a unit take 4 x 20 +
    // 12 + 14 = 106 columns; without one, 92.
    return static_cast<std::uint16_t>(static_cast<int>(format) * font.digit + font.point + unitWidth);
}

void DrawReadout(const ReadoutFont& font, ReadoutFormat format, std::uint16_t x, std::uint16_t y, std::uint32_t value,
                 const char* unit, std::uint16_t fg, std::uint16_t bg) {
    char text[kReadoutTextSize];
    FormatReadout(text, sizeof text, value, format, unit);
    LcdFill565(x, y, ReadoutWidth(font, format, unit), font.height, bg);
    font.draw(x, y, text, fg, bg);
}
