/*
 * Renders mixed ASCII and GBK text for each colour family from one byte loop. DrawText sorts the
 * bytes and passes them to a TextPen, which holds the position, finds the glyph bits through the
 * font globals and draws them in the current colours. Opaque text is streamed into a window or,
 * when the whole cell fits, written straight to the canvas; transparent text plots single pixels.
 * The port functions decide how a colour value is read, so the rest of the code works for both
 * RGB565 and COLORREF.
 */
#include "gfx/internal/text_engine.h"

#include "gfx/gbk_glyph_index.h"
#include "gfx/mono_bitmap_565.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"

namespace {

constexpr std::uint8_t kReturn = 0x0D;
constexpr std::uint8_t kLineFeed = 0x0A;

const AsciiFontLayout& FontFor(const TextRenderer& renderer, std::uint8_t index) {
    return index < renderer.fonts.size() ? *renderer.fonts[index] : kAscii8x16;
}

// Tests the tallest case first, so the larger of the ASCII and GBK sizes decides: font 1 with size
// code 10 gives 20, font 5 with the same code gives 24.
int LineStep(const TextRenderer& renderer) {
    const std::uint8_t font = g_AsciiFont;
    const std::uint8_t size = g_GbkFontSize;
    if (renderer.tallLineStep && (font == 7 || size == 17)) return 32;
    if (font == 5 || (size >= 13 && size <= 16)) return 24;
    if (font == 3 || font == 4 || (size >= 9 && size <= 12)) return 20;
    return 16;
}

// A cell of the streaming renderers that lies wholly on the canvas is written through its
// rows; the window and cursor end as streaming w x h pixels leaves them.
bool CellOnCanvas(int x, int y, int w, int h) {
    // The fast path writes canvas memory without clipping, so a cell that sticks out by one pixel
    // must be streamed: x = 470 and w = 12 fail on a canvas 480 wide.
    return g_LcdFastPaths && LcdHasTarget() && w > 0 && h >= 0 && x >= 0 && y >= 0 &&
           x + w <= g_pLcdDC->width() && y + h <= g_pLcdDC->height();
}

// Leaves the cursor at the cell's first column on the row after the last one drawn, so later
// stream writes continue as on the slow path.
void EndCellStream(int x, int y, int rows) {
    g_CursorX = static_cast<std::uint16_t>(x);
    g_CursorY = static_cast<std::uint16_t>(y + rows);
}

class TextPen {
public:
    TextPen(const TextRenderer& renderer, int x, int y) : renderer_(renderer), x_(x), y_(y) {}

    void fill(int x, int y, int w, int h) const {
        if (!renderer_.opaque) return;
        // Set before the paths split, so that the panel window is the same whichever one draws the
        // pixels.
        LcdSetWindow(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(w),
                     static_cast<std::uint16_t>(h));
        if (CellOnCanvas(x, y, w, h)) {
            g_pLcdDC->fillRect(x, y, w, h, renderer_.port.canvasColour(g_BackColor));
            EndCellStream(x, y, h);
            return;
        }
        for (int i = 0; i < w * h; ++i) renderer_.port.stream(g_BackColor);
    }

    // The row count is separate from the cell height because a font may draw fewer rows than its
    // window holds; ascii passes drawnRows, gbk the full height.
    void glyph(int x, int y, const std::uint8_t* bits, const GlyphCell& cell, int rows) const {
        if (renderer_.opaque) {
            LcdSetWindow(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), cell.width, cell.height);
            if (CellOnCanvas(x, y, cell.width, rows)) {
                writeGlyphRows(x, y, bits, cell, rows);
                EndCellStream(x, y, rows);
                return;
            }
            for (int row = 0; row < rows; ++row) {
                for (int col = 0; col < cell.width; ++col) {
                    renderer_.port.stream(GlyphBit(bits, cell, col, row) ? g_ForeColor : g_BackColor);
                }
            }
            return;
        }
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cell.width; ++col) {
                if (GlyphBit(bits, cell, col, row)) {
                    renderer_.port.plot(static_cast<std::uint16_t>(x + col), static_cast<std::uint16_t>(y + row),
                                        g_ForeColor);
                }
            }
        }
    }

    // Callers must have passed CellOnCanvas for the same rectangle. Both colours are converted
    // once here instead of for each pixel.
    void writeGlyphRows(int x, int y, const std::uint8_t* bits, const GlyphCell& cell, int rows) const {
        const COLORREF fg = renderer_.port.canvasColour(g_ForeColor);
        const COLORREF bg = renderer_.port.canvasColour(g_BackColor);
        for (int row = 0; row < rows; ++row) {
            const std::uint8_t* bytes = bits + row * cell.rowBytes;
            COLORREF* dst = g_pLcdDC->row(y + row) + x;
            for (int col = 0; col < cell.width; ++col) {
                // Column 10 lies in byte 1, at bit 5 when the high bit is leftmost and at bit 2
                // when the low bit is. This has to agree with GlyphBit, which the other paths use.
                const int bit = cell.lsbLeft ? col % 8 : 7 - col % 8;
                dst[col] = (bytes[col / 8] >> bit & 1u) != 0 ? fg : bg;
            }
        }
    }

    // False when the character ends the text.
    bool ascii(std::uint8_t c) {
        const AsciiFontLayout& font = FontFor(renderer_, g_AsciiFont);
        const std::uint8_t* table = g_pLcdFonts->*font.table;
        if (table == nullptr) return false;
        // Such a font takes its full stop from a separate bitmap, so the background is filled
        // first and the dot placed dotY rows down.
        if (c == '.' && font.dot) {
            if (g_pLcdFonts->monoDot8x8 == nullptr) return false;
            fill(x_, y_, font.dot->fillWidth, font.dot->fillHeight);
            GfxMono565(static_cast<std::uint16_t>(x_), static_cast<std::uint16_t>(y_ + font.dot->dotY),
                       g_pLcdFonts->monoDot8x8, 0, 0);
        } else if (c == ' ' && font.blankSpace) {
            fill(x_, y_, font.cell.width, font.cell.height);
        } else {
            // A character the font has no glyph for ends the whole text.
            const auto index = font.glyphIndex(c);
            if (!index) return false;
            glyph(x_, y_ + font.glyphTop, table + *index * static_cast<std::size_t>(font.cell.glyphBytes()), font.cell,
                  font.drawnRows);
        }
        x_ += c == '.' ? font.dotAdvance : font.advance;
        const int width = static_cast<std::uint16_t>(g_LcdWidth);
        // Checked after drawing, so with no margin the last character may start inside the edge
        // and run over it. With width 480 and margin 12 the text goes on only up to x = 468.
        return font.stopMargin == 0 ? x_ < width : x_ <= width - font.stopMargin;
    }

    // Unlike ascii, this checks the full cell before drawing: 16 pixels at x = 470 on a width of
    // 480 end the text. An unknown size code skips the pair without moving, and a missing glyph
    // leaves a blank cell only in opaque text.
    bool gbk(std::uint8_t lead, std::uint8_t trail) {
        const auto cell = GbkCellFor(g_GbkFontSize);
        if (!cell) return true;
        const int width = static_cast<std::uint16_t>(g_LcdWidth);
        if (x_ + cell->width > width || !GbkTablesPresent()) return false;
        const std::uint8_t* bits = GbkFindGlyph(lead, trail, g_GbkFontSize);
        if (bits != nullptr) {
            glyph(x_, y_, bits, *cell, cell->height);
        } else if (renderer_.opaque) {
            fill(x_, y_, cell->width, cell->height);
        } else {
            return false;
        }
        x_ += cell->width;
        return x_ < width;
    }

    void lineBreak(int x0) {
        x_ = x0;
        y_ += LineStep(renderer_);
    }

private:
    const TextRenderer& renderer_;
    // Kept as int so that advancing past 65535 does not wrap and defeat the comparisons with the
    // panel width.
    int x_;
    int y_;
};

void Stream565(std::uint32_t colour) { LcdWritePixel565(static_cast<std::uint16_t>(colour)); }
void Plot565(std::uint16_t x, std::uint16_t y, std::uint32_t colour) {
    LcdPlot565(x, y, static_cast<std::uint16_t>(colour));
}
void StreamRgb(std::uint32_t colour) { LcdWritePixelRgb(colour); }
std::uint32_t CanvasColour565(std::uint32_t colour) { return Rgb565ToColorref(static_cast<std::uint16_t>(colour)); }
std::uint32_t CanvasColourRgb(std::uint32_t colour) { return colour & 0x00FFFFFFu; }

}  // namespace

// The three functions of a port must read a colour value the same way, or the fast and slow paths
// would draw different colours.
const PixelPort kPort565{Stream565, Plot565, CanvasColour565};
const PixelPort kPortRgb{StreamRgb, LcdPlotRgb, CanvasColourRgb};

void DrawText(const TextRenderer& renderer, std::uint16_t x, std::uint16_t y, const char* text) {
    if (g_pLcdFonts == nullptr || text == nullptr) return;
    TextPen pen(renderer, x, y);
    // Read as unsigned bytes, because GBK bytes are above 0x7F and would be negative as signed
    // char.
    for (const auto* s = reinterpret_cast<const std::uint8_t*>(text); *s != 0;) {
        const std::uint8_t c = *s++;
        // Where LF also breaks the line, a CR LF pair moves down two steps; elsewhere LF is
        // skipped like other unhandled bytes.
        if (c == kReturn || (c == kLineFeed && renderer.lineFeedIsReturn)) {
            pen.lineBreak(x);
        } else if (IsPrintableAscii(c)) {
            if (!pen.ascii(c)) return;
        } else if (IsGbkLead(c)) {
            const std::uint8_t trail = *s;
            // A lead byte at the very end has the terminator as its trail; stepping over it would
            // read past the string.
            if (trail == 0) return;
            ++s;
            if (!pen.gbk(c, trail)) return;
        }
    }
}
