/*
 * Adds three text layouts to the RGB565 family. The wrapped and fixed-width ones prepare short
 * strings and leave the drawing to GfxText565, while the vertical one looks up glyph bits itself
 * and streams them turned. They share the font and colour globals with the ordinary text calls and
 * leave them unchanged.
 */
#include <algorithm>
#include <array>
#include <cstring>

#include "gfx/internal/font_layouts.h"
#include "gfx/gbk_glyph_index.h"
#include "lcd/panel.h"
#include "gfx/text_565.h"
#include "gfx/text_state.h"

namespace {

constexpr std::size_t kFixedCapacity = 40;
constexpr GlyphCell kVerticalGbkCell{16, 16, 2, false};

bool NarrowFont() { return g_AsciiFont == 1 || g_AsciiFont == 2; }

// A quarter turn counter-clockwise: output row r is glyph column width - 1 - r, output
// column i is glyph row i.
void DrawTurned(std::uint16_t x, std::uint16_t y, const std::uint8_t* glyph, const GlyphCell& cell) {
    const auto fore = static_cast<std::uint16_t>(g_ForeColor);
    const auto back = static_cast<std::uint16_t>(g_BackColor);
    // Width and height are swapped: an 8 x 16 glyph fills a window 16 wide and 8 high. Its column
    // 7 is streamed first, as the top row, and its column 0 last.
    LcdSetWindow(x, y, cell.height, cell.width);
    for (int r = 0; r < cell.width; ++r) {
        for (int i = 0; i < cell.height; ++i) {
            LcdWritePixel565(GlyphBit(glyph, cell, cell.width - 1 - r, i) ? fore : back);
        }
    }
}

}  // namespace

void GfxTextWrap565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t n) {
    if (text == nullptr) return;
    const int advance = NarrowFont() ? 8 : 12;
    const int lineStep = NarrowFont() ? 16 : 22;
    int cx = x;
    int cy = y;
    // Every byte is a new GfxText565 call, so reaching the right edge ends only that call and not
    // the loop.
    for (std::size_t i = 0; text[i] != 0; ++i) {
        const char one[] = {text[i], 0};
        GfxText565(static_cast<std::uint16_t>(cx), static_cast<std::uint16_t>(cy), one);
        cx += advance;
        // True at most once, and not at all when n is 0. With n = 3 and font 1 at (10, 20), the
        // third byte is at x = 26 and the fourth at (10, 36).
        if (i + 1 == n) {
            cx = x;
            cy += lineStep;
        }
    }
}

void GfxTextVertical565(std::uint16_t x, std::uint16_t y, const char* text) {
    if (g_pLcdFonts == nullptr || text == nullptr) return;
    const GlyphCell& asciiCell = kAscii8x16.cell;
    for (const auto* s = reinterpret_cast<const std::uint8_t*>(text); *s != 0;) {
        const std::uint8_t c = *s++;
        if (IsPrintableAscii(c)) {
            const std::uint8_t* table = g_pLcdFonts->*kAscii8x16.table;
            if (table == nullptr) return;
            // Moved before drawing, because the turned glyph is as high as it was wide. From y =
            // 100 an ASCII character covers rows 92 to 99 and a GBK one after it rows 76 to 91.
            y = static_cast<std::uint16_t>(y - asciiCell.width);
            DrawTurned(x, y, table + *kAscii8x16.glyphIndex(c) * static_cast<std::size_t>(asciiCell.glyphBytes()),
                       asciiCell);
        } else if (IsGbkLead(c)) {
            const std::uint8_t trail = *s;
            if (trail == 0 || !GbkTablesPresent()) return;
            ++s;
            y = static_cast<std::uint16_t>(y - kVerticalGbkCell.width);
            // The lookup follows g_GbkFontSize but the cell is fixed, so the size code must select
            // 16 x 16 glyphs.
            if (const std::uint8_t* glyph = GbkFindGlyph(c, trail, g_GbkFontSize)) {
                DrawTurned(x, y, glyph, kVerticalGbkCell);
            } else {
                LcdFill565(x, y, kVerticalGbkCell.width, kVerticalGbkCell.height,
                           static_cast<std::uint16_t>(g_BackColor));
            }
        }
    }
}

void GfxTextFixed565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t n) {
    if (text == nullptr) return;
    const std::size_t width = std::min<std::size_t>(n, kFixedCapacity);
    std::array<char, kFixedCapacity + 1> line{};
    // Reads at most width bytes, so the text needs no terminator within them. With n = 6, "AB"
    // gets four spaces, whose opaque cells paint over what was there; the zeroed array supplies
    // the terminator.
    const std::size_t length = strnlen(text, width);
    std::copy_n(text, length, line.begin());
    std::fill(line.begin() + static_cast<std::ptrdiff_t>(length), line.begin() + static_cast<std::ptrdiff_t>(width),
              ' ');
    GfxText565(x, y, line.data());
}
