/*
 * Draws shaded boxes straight to the panel by mixing two COLORREFs channel by channel. One box
 * shades across its width, with Ramp giving the weight and Blend the colour; the other shades down
 * its height. Both draw their outer rows first and then the area between them.
 */
#include "gfx/shaded_boxes_rgb.h"

#include <algorithm>

#include "gfx/internal/channel_mix.h"
#include "lcd/panel.h"
#include "gfx/internal/panel_coords.h"

namespace {

COLORREF Blend(unsigned g, COLORREF centre, COLORREF edge) {
    return MixRgb(centre, edge, [g](unsigned c, unsigned e) { return (g * c + (256 - g) * e) >> 8; });
}

// trunc(512 / span * i), at most 255: the weight reaches the centre colour half-way across.
unsigned Ramp(int span, int i) { return static_cast<unsigned>(std::min(255, static_cast<int>(512.0 / span * i))); }

}  // namespace

void GfxShadedBoxRgb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, COLORREF centre,
                     COLORREF edge) {
    const int inner = w - 4;
    const std::uint16_t bottom = Px(y + h - 1);
    // Works inwards from both sides. A width of 20 gives inner 16, so the weights run 0, 32, 64 up
    // to 224; a width below 6 skips the loop and never divides by zero.
    for (int i = 0; i < inner / 2; ++i) {
        const COLORREF c = Blend(Ramp(inner, i), centre, edge);
        for (const std::uint16_t rowY : {y, bottom}) {
            LcdPlotRgb(Px(x + 2 + i), rowY, c);
            LcdPlotRgb(Px(x + w - 3 - i), rowY, c);
        }
    }
    for (int i = 0; i < w / 2; ++i) {
        const COLORREF c = Blend(Ramp(w, i), centre, edge);
        LcdVLineRgb(Px(x + i), Px(y + 1), Inset(h, 2), c);
        LcdVLineRgb(Px(x + w - 1 - i), Px(y + 1), Inset(h, 2), c);
    }
}

void GfxBevelBarRgb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, COLORREF fill,
                    COLORREF edge) {
    const auto row = [&](int rowY, unsigned m) {
        const COLORREF c = MixRgb(fill, edge, [m](unsigned f, unsigned e) { return m * f / 255 + e - m * e / 255; });
        LcdHLineRgb(x, Px(rowY), w, c);
    };
    // The top weights 63, 127, 191, 255 end in pure fill, and the bottom weights 192, 128, 64, 0
    // end in pure edge.
    for (unsigned i = 0; i < 4; ++i) row(y + static_cast<int>(i), 64 * i + 63);
    for (unsigned i = 0; i < 4; ++i) row(y + h - 4 + static_cast<int>(i), 64 * (3 - i));
    LcdFillRgb(x, Px(y + 4), w, Inset(h, 8), fill);
}
