/*
 * Builds rounded rectangles and titled panels from one 16 x 16 corner mask used in four
 * orientations, with fills and one-pixel lines between the corners. The corners must be drawn
 * first, because the border lines copy colours the corners have just left on the panel. Drawing a
 * title overwrites the shared font and colour settings and leaves them changed.
 */
#include "gfx/round_shapes_rgb.h"

#include <cstring>

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "gfx/image_record.h"
#include "lcd/panel.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"

namespace {

using u16 = std::uint16_t;

constexpr int kCorner = 16;

// A length that would go below zero for a shape smaller than its corners is none.
u16 span(int n) { return static_cast<u16>(n > 0 ? n : 0); }
// Positions are worked out in int and cut to 16 bits here, so a negative one wraps.
u16 at(int v) { return static_cast<u16>(v); }

// Rows continue the corners' anti-aliased edge: each takes the colour the corner left at
// (x + 15, row).
void continueRows(int x, int w, std::initializer_list<int> rows) {
    // Column x + 15 is the left corner's last, right beside the line's start. With w = 100 the
    // line covers columns 16 to 83 and the right corner begins at 84.
    for (int row : rows) LcdHLineRgb(at(x + kCorner), at(row), span(w - 2 * kCorner), LcdReadRgb(at(x + 15), at(row)));
}

// Columns continue the edge from the colour found at (column, fromRow).
void continueColumns(int x, int w, int top, int length, int fromRow) {
    // These are the two outermost columns on each side, which the fills leave out.
    for (int col : {x, x + 1, x + w - 1, x + w - 2}) {
        LcdVLineRgb(at(col), at(top), span(length), LcdReadRgb(at(col), at(fromRow)));
    }
}

}  // namespace

void DrawRoundRect(const std::uint8_t* corner, u16 x, u16 y, u16 w, u16 h, COLORREF colour) {
    GfxAlphaMaskRgb(x, y, corner, colour, 0);
    GfxAlphaMaskRgb(at(x + w - kCorner), y, corner, colour, 1);
    GfxAlphaMaskRgb(x, at(y + h - kCorner), corner, colour, 2);
    GfxAlphaMaskRgb(at(x + w - kCorner), at(y + h - kCorner), corner, colour, 3);
    // The top and bottom two rows are left to continueRows: with h = 60 this covers rows 2 to 57.
    LcdFillRgb(at(x + kCorner), at(y + 2), span(w - 2 * kCorner), span(h - 4), colour);
    continueRows(x, w, {y, y + 1, y + h - 2, y + h - 1});
    // 14 is the corner's 16 columns less the two edge columns.
    LcdFillRgb(at(x + 2), at(y + kCorner), 14, span(h - 2 * kCorner), colour);
    LcdFillRgb(at(x + w - kCorner), at(y + kCorner), 14, span(h - 2 * kCorner), colour);
    continueColumns(x, w, y + kCorner, h - 2 * kCorner, y + 15);
}

void DrawRoundPanel(const std::uint8_t* corner, u16 x, u16 y, u16 w, u16 h, u16 headerHeight, COLORREF headerColour,
                    COLORREF bodyColour, const std::uint8_t* icon, const char* title) {
    const int e = headerHeight;
    GfxAlphaMaskRgb(x, y, corner, headerColour, 0);
    GfxAlphaMaskRgb(at(x + w - kCorner), y, corner, headerColour, 1);
    // This covers the header down to the corners' lower end; what lies below row 16 is filled
    // next, at nearly full width.
    LcdFillRgb(at(x + kCorner), at(y + 2), span(w - 2 * kCorner), 14, headerColour);
    continueRows(x, w, {y, y + 1});

    LcdFillRgb(at(x + 2), at(y + kCorner), span(w - 4), span(e - kCorner), headerColour);
    continueColumns(x, w, y + kCorner, e - kCorner, y + 14);

    GfxAlphaMaskRgb(x, at(y + h - kCorner), corner, bodyColour, 2);
    GfxAlphaMaskRgb(at(x + w - kCorner), at(y + h - kCorner), corner, bodyColour, 3);
    // The body stops where the bottom corners begin: with h = 200 and e = 40 it has 144 rows, 40
    // to 183.
    LcdFillRgb(at(x + 2), at(y + e), span(w - 4), span(h - e - kCorner), bodyColour);
    continueRows(x, w, {y + h - 2, y + h - 1});
    LcdFillRgb(at(x + kCorner), at(y + h - kCorner), span(w - 2 * kCorner), 14, bodyColour);
    // The sampled row lies inside the bottom corners, so they have to be on the panel by now.
    continueColumns(x, w, y + e, h - e - kCorner, y + h - 15);

    int iconWidth = 0;
    if (icon != nullptr) {
        // The icon sits 40 rows below the panel's top whatever the header height, and its width
        // moves the title left by half as much.
        GfxAlphaMaskRgb(at(x + 2), at(y + 40), icon, 0, 0);
        iconWidth = ReadImageRecordHeader(icon).width;
    }
    if (title != nullptr) {
        g_AsciiFont = 5;
        g_GbkFontSize = 16;
        g_ForeColor = 0xFFFFFF;
        g_BackColor = headerColour;
        const int length = static_cast<int>(std::strlen(title));
        // Centring counts 12 pixels per byte of title and 24 rows of height: with w = 240, no icon
        // and 5 bytes, the text starts at x + 90.
        GfxTextRgb(at(x + (w - iconWidth) / 2 - 6 * length), at(y + (e - 24) / 2), title);
    }
}

void GfxRoundRectRgb(u16 x, u16 y, u16 w, u16 h, COLORREF colour) { DrawRoundRect(g_CornerAlpha16, x, y, w, h, colour); }

void GfxRoundPanelRgb(u16 x, u16 y, u16 w, u16 h, u16 headerHeight, COLORREF headerColour, COLORREF bodyColour,
                      const std::uint8_t* icon, const char* title) {
    DrawRoundPanel(g_CornerAlpha16, x, y, w, h, headerHeight, headerColour, bodyColour, icon, title);
}
