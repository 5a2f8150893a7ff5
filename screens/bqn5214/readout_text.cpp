/*
 * Ties each digit font to the size of its readout box and draws a value by formatting it, clearing
 * that box and writing the text over it.
 */
#include "screens/bqn5214/readout_text.h"

#include "gfx/digit_fonts_565.h"
#include "lcd/number_formatters.h"
#include "lcd/panel.h"

namespace bqn5214 {

// Widths: four digit advances, the point's and the unit's.
const ReadoutFont k12x16Readout{.draw = Gfx12x16Digits565, .width = 4 * 12 + 8 + 12, .height = 16};
const ReadoutFont k12x17Readout{.draw = Gfx12x17Digits565, .width = 4 * 12 + 8 + 8, .height = 17};
const ReadoutFont k16x23Readout{.draw = Gfx16x23Digits565, .width = 4 * 16 + 8 + 16, .height = 23};
// 80 for the digits, 12 for the point and 16 for the unit make 108 px.
const ReadoutFont k20x22Readout{.draw = Gfx20x22Digits565, .width = 4 * 20 + 12 + 16, .height = 22};
// Counts no unit advance, so the cleared box covers the digits and the point only.
const ReadoutFont k32x43Readout{.draw = Gfx32x43Digits565, .width = 4 * 32 + 8, .height = 43};

void FormatReadout(char* buffer, std::size_t size, std::uint32_t value, const char* unit) {
    FormatMilli4Clamped(buffer, size, value, unit);
}

void DrawReadout(const ReadoutFont& font, std::uint16_t x, std::uint16_t y, std::uint32_t value, const char* unit,
                 std::uint16_t colour, std::uint16_t ground) {
    char text[kReadoutTextSize];
    FormatReadout(text, sizeof text, value, unit);
    // The fixed box is cleared whole, so a narrower text leaves nothing of the previous value
    // beside it.
    LcdFill565(x, y, font.width, font.height, ground);
    font.draw(x, y, text, colour, ground);
}

}  // namespace bqn5214
