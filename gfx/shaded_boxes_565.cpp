/*
 * Paints boxes and bars as a plain fill framed by one-pixel shaded lines. The shades are fixed
 * colours in one box and are computed from the given colour in the bars, by scaling its channels
 * and packing them again. Two bars share one body routine and differ in its end rows and in what
 * is added around it. Where lines overlap, the later write shows.
 */
#include "gfx/shaded_boxes_565.h"

#include <algorithm>

#include "gfx/internal/channel_mix.h"
#include "lcd/panel.h"
#include "gfx/internal/panel_coords.h"

namespace {

// 8-bit channels of an RGB565 colour, low bits zero.
struct Channels8 {
    int r;
    int g;
    int b;
};

// White widens to 248, 252, 248 and not to 255, since the low bits stay zero.
constexpr Channels8 Widen(std::uint16_t c) { return {(c >> 11 & 0x1F) << 3, (c >> 5 & 0x3F) << 2, (c & 0x1F) << 3}; }

// The colour at q quarters, less one; a bright channel would pass 255 and a black one
// fall below 0, so each is clamped rather than wrapped.
std::uint16_t Shade(std::uint16_t colour, int quarters) {
    const Channels8 c = Widen(colour);
    // At 5 quarters a channel of 100 becomes 124; at 7 quarters 248 would reach 433 and is held at
    // 255.
    const auto shade = [quarters](int v) { return static_cast<unsigned>(std::clamp(v * quarters / 4 - 1, 0, 255)); };
    return Pack8To565(shade(c.r), shade(c.g), shade(c.b));
}

// Rows of shades 7, 6, 5, the fill, then 5, 6, 7; the two shade-7 rows are shortened by
// edgeInset at each end.
void BarBody(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t colour, int edgeInset) {
    const std::uint16_t edgeX = Px(x + edgeInset);
    const std::uint16_t edgeW = Inset(w, 2 * edgeInset);
    LcdHLine565(edgeX, y, edgeW, Shade(colour, 7));
    LcdHLine565(x, Px(y + 1), w, Shade(colour, 6));
    LcdHLine565(x, Px(y + 2), w, Shade(colour, 5));
    // Three shaded rows at top and bottom leave h - 6 for the fill: with h = 20 it covers rows 3
    // to 16.
    LcdFill565(x, Px(y + 3), w, Inset(h, 6), colour);
    LcdHLine565(x, Px(y + h - 3), w, Shade(colour, 5));
    LcdHLine565(x, Px(y + h - 2), w, Shade(colour, 6));
    LcdHLine565(edgeX, Px(y + h - 1), edgeW, Shade(colour, 7));
}

}  // namespace

void GfxBevelBox565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t fill) {
    LcdHLine565(x, y, w, 0x1082);
    LcdHLine565(Px(x + 1), Px(y + 1), Inset(w, 2), 0x31A6);
    LcdHLine565(Px(x + 1), Px(y + h - 2), Inset(w, 2), 0x3186);
    LcdHLine565(x, Px(y + h - 1), w, 0x2124);
    // The outer columns run the full height and come after the rows, so they own the four corner
    // pixels.
    LcdVLine565(x, y, h, 0x0841);
    LcdVLine565(Px(x + 1), Px(y + 1), Inset(h, 2), 0x3186);
    LcdVLine565(Px(x + w - 2), Px(y + 1), Inset(h, 2), 0x3187);
    LcdVLine565(Px(x + w - 1), y, h, 0x0861);
    LcdFill565(Px(x + 2), Px(y + 2), Inset(w, 4), Inset(h, 4), fill);
}

void GfxShadedBar565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t colour) {
    // The inset of 1 leaves the four corner pixels unpainted, so the bar looks slightly rounded.
    BarBody(x, y, w, h, colour, 1);
}

void GfxArrowBar565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t colour) {
    // The point takes the first h / 2 columns, and the body starts right after it, shorter by the
    // same amount.
    const int f = h / 2;
    const Channels8 c = Widen(colour);
    for (int i = 0; i < f; ++i) {
        // The point brightens towards the body but stays below a quarter of the colour: with h =
        // 20, column 9 scales by 9 / 40, so 200 becomes 45. For h below 2 the loop does not run,
        // so the divisor is not zero.
        const auto scaled = [&](int v) { return static_cast<unsigned>(v * i / (2 * h)); };
        // Column i is 2i pixels tall and centred on row y + f, which makes the slanted sides.
        LcdVLine565(Px(x + i), Px(y + f - i), Px(2 * i), Pack8To565(scaled(c.r), scaled(c.g), scaled(c.b)));
    }
    BarBody(Px(x + f), y, Inset(w, f), h, colour, 0);
    // Drawn after the body, so the right end shows the plain colour over the shaded rows.
    LcdVLine565(Px(x + w - 1), y, h, colour);
}

void GfxGripBar565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t colour) {
    // The outer rows get half of each channel and the next ones three quarters, stepping up to the
    // full colour of the fill.
    const std::uint16_t edge = Mix565(colour, 0, [](unsigned v, unsigned) { return v >> 1; });
    const std::uint16_t inner = Mix565(colour, 0, [](unsigned v, unsigned) { return v * 3 >> 2; });
    LcdHLine565(x, y, w, edge);
    LcdHLine565(x, Px(y + 1), w, inner);
    LcdFill565(x, Px(y + 2), w, Inset(h, 4), colour);
    LcdHLine565(x, Px(y + h - 2), w, inner);
    LcdHLine565(x, Px(y + h - 1), w, edge);
    // The three grip marks stay five rows clear of top and bottom and must follow the fill, which
    // would cover them.
    for (const int gripX : {3, 6, 9}) LcdVLine565(Px(x + gripX), Px(y + 5), Inset(h, 10), 0x630C);
}
