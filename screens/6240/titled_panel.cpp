/*
 * Paints a titled panel from the outside in: three frame rings, the title bar with two shading
 * lines under it, the body, then the centred title and its decoration rows. The frame shades are
 * mixed from the title colour and one ground pixel read before anything is drawn. Later steps
 * paint over the edges of earlier ones, so their order matters.
 */
#include "screens/6240/titled_panel.h"

#include <cstring>

#include "lcd/panel.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

std::uint32_t Channel(COLORREF c, int shift) { return (c >> shift) & 0xFFu; }

// Per channel G + C x k / 255 - G x k / 255, each quotient taken on its own.
COLORREF Mix(COLORREF ground, COLORREF colour, std::uint32_t k) {
    COLORREF mixed = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t g = Channel(ground, shift);
        // Ground 100 and colour 200 at k 100 give 100 + 78 - 39 = 139. Two separate products avoid
        // a negative unsigned difference where the ground is the brighter one, and k must not
        // exceed 255.
        std::uint32_t value = g + Channel(colour, shift) * k / 255 - g * k / 255;
        if (value > 255) value = 255;
        mixed |= value << shift;
    }
    return mixed;
}

// Mixing from black leaves just the colour's share, so a channel of 255 at k 190 becomes 190.
COLORREF Darken(COLORREF colour, std::uint32_t k) { return Mix(0, colour, k); }

// The rectangle's outline, the rows full width and the columns between them.
void Ring(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, COLORREF rows, COLORREF columns) {
    LcdHLineRgb(x, y, w, rows);
    LcdHLineRgb(x, static_cast<std::uint16_t>(y + h - 1), w, rows);
    // Starting one row down and stopping one short leaves the corners to the rows, which shows in
    // the outer ring, where the columns are fainter.
    LcdVLineRgb(x, static_cast<std::uint16_t>(y + 1), static_cast<std::uint16_t>(h - 2), columns);
    const auto right = static_cast<std::uint16_t>(x + w - 1);
    LcdVLineRgb(right, static_cast<std::uint16_t>(y + 1), static_cast<std::uint16_t>(h - 2), columns);
}

}  // namespace

void Supply6240DrawPanel(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, const char* title,
                         COLORREF titleColour, COLORREF bodyColour) {
    // From these sizes up, each width and height below stays positive: at h 28 the body is one row
    // high.
    if (w < 8 || h < 28) return;
    // Read before the first ring, which overwrites this very pixel.
    const COLORREF ground = LcdReadRgb(x, y) & 0xFFFFFFu;
    Ring(x, y, w, h, Mix(ground, titleColour, 100), Mix(ground, titleColour, 60));
    const auto in = [](std::uint16_t v, int by) { return static_cast<std::uint16_t>(v + by); };
    Ring(in(x, 1), in(y, 1), in(w, -2), in(h, -2), Mix(ground, titleColour, 200), Mix(ground, titleColour, 200));
    Ring(in(x, 2), in(y, 2), in(w, -4), in(h, -4), Mix(ground, titleColour, 120), Mix(ground, titleColour, 120));
    LcdFillRgb(in(x, 3), in(y, 3), in(w, -6), 20, titleColour);
    // This line covers the last of the 20 title rows; the next one fills the row between title and
    // body.
    LcdHLineRgb(in(x, 3), in(y, 22), in(w, -6), Mix(ground, titleColour, 100));
    LcdHLineRgb(in(x, 3), in(y, 23), in(w, -6), Mix(ground, titleColour, 80));
    LcdFillRgb(in(x, 3), in(y, 24), in(w, -6), in(h, -27), bodyColour);

    // Eight pixels a byte, so a two-byte GBK character counts as 16. The sum is signed so that a
    // title wider than the panel goes negative and gets margin 0.
    const long long textWidth = 8LL * static_cast<long long>(std::strlen(title));
    const long long room = (static_cast<long long>(w) - textWidth) / 2;
    const auto margin = static_cast<std::uint16_t>(room < 0 ? 0 : room);
    // These text settings are shared and are not put back afterwards.
    g_AsciiFont = 2;
    g_GbkFontSize = 5;
    g_ForeColor = kWhite;
    g_BackColor = titleColour;
    GfxTextRgb(in(x, margin), in(y, 4), title);
    if (margin < 16) return;
    const auto length = static_cast<std::uint16_t>(margin / 2);
    const auto left = in(x, margin / 4);
    // For w 160 and margin 48 the rows are 24 long and start at x + 12 and x + 123.
    const auto right = static_cast<std::uint16_t>(x + w - margin / 2 - margin / 4 - 1);
    for (int row : {8, 12, 16}) {
        for (std::uint16_t start : {left, right}) {
            LcdHLineRgb(start, in(y, row), length, Darken(titleColour, 190));
            LcdHLineRgb(start, in(y, row + 1), length, Darken(titleColour, 60));
        }
    }
}
