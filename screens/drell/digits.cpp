/*
 * Clears boxes and repairs the rounded panel corners that such a clear or a drawing has squared
 * off.
 */
#include "screens/drell/digits.h"

#include "gfx/alpha_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"

namespace {

constexpr int kCorner = 16;  // the corners of GfxRoundRectRgb

bool Overlap(int x, int y, const DrellBox& box) {
    // The comparisons are strict, so touching edges do not overlap: a corner at x 0 misses a box
    // starting at 16.
    return x < box.x + box.w && box.x < x + kCorner && y < box.y + box.h && box.y < y + kCorner;
}

}  // namespace

void DrellClear(const DrellBox& box, COLORREF colour) { LcdFillRgb(box.x, box.y, box.w, box.h, colour); }

void DrellRestoreRoundCorners(const DrellBox& panel, const DrellBox& covered, COLORREF colour) {
    const int right = panel.x + panel.w - kCorner;
    const int bottom = panel.y + panel.h - kCorner;
    const struct {
        int x, y, orientation;
    } corners[] = {{panel.x, panel.y, 0}, {right, panel.y, 1}, {panel.x, bottom, 2}, {right, bottom, 3}};
    for (const auto& c : corners) {
        if (!Overlap(c.x, c.y, covered)) continue;
        const auto x = static_cast<std::uint16_t>(c.x);
        const auto y = static_cast<std::uint16_t>(c.y);
        // Without the black beneath, the mask's soft edge would blend with whatever covered the
        // corner.
        LcdFillRgb(x, y, kCorner, kCorner, 0x000000);
        GfxAlphaMaskRgb(x, y, g_CornerAlpha16, colour, c.orientation);
    }
}
