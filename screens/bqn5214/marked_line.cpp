/*
 * Draws the text and its two marks as three separate strings, all placed from one left edge that
 * is worked out before anything is written.
 */
#include "screens/bqn5214/marked_line.h"

#include <cstring>

#include "gfx/text_565.h"
#include "lcd/panel.h"
#include "screens/bqn5214/palette.h"
#include "screens/bqn5214/texts.h"
#include "screens/common/centred_text.h"
#include "screens/common/text_use.h"

namespace bqn5214 {

void DrawMarkedLine(std::uint16_t y, const char* text, std::uint16_t colour) {
    const auto width = static_cast<std::uint16_t>(g_LcdWidth);
    LcdFill565(0, y, width, kGlyphHeight, kWhite);
    const std::size_t length = std::strlen(text);
    // strlen counts bytes, so a two-byte GBK character takes two 8 px cells.
    const std::uint16_t left = CentredTextLeft(width / 2, length, kCellWidth);
    UseText(2, 5, kRed, kWhite);
    const char* mark = TextOf(Text::kDescriptionMark);
    // A left edge below 16 would wrap in the unsigned cast, so this mark is then left out. Ten
    // bytes at 100 put the marks at 84 and 180.
    if (left >= 2 * kCellWidth) GfxText565(static_cast<std::uint16_t>(left - 2 * kCellWidth), y, mark);
    GfxText565(static_cast<std::uint16_t>(left + kCellWidth * length), y, mark);
    UseText(2, 5, colour, kWhite);
    GfxText565(left, y, text);
}

}  // namespace bqn5214
