/*
 * Paints a box whose edge lines are weighted mixes of the fill and the ground colour. The ground
 * is a single sample, read from the box's top-left pixel before drawing starts, and it stands for
 * the surroundings of the whole box. No line covers that pixel, so drawing again at the same place
 * samples the same ground.
 */
#include "gfx/panel_box_rgb.h"

#include "gfx/internal/channel_mix.h"
#include "lcd/panel.h"
#include "gfx/internal/panel_coords.h"

namespace {

// (o x ground + f x fill) / (o + f) per channel.
COLORREF Between(COLORREF ground, unsigned o, COLORREF fill, unsigned f) {
    // The division truncates: with o = 3 and f = 1, a ground of 0 and a fill of 255 give 255 / 4 =
    // 63.
    return MixRgb(ground, fill, [o, f](unsigned g, unsigned c) { return (o * g + f * c) / (o + f); });
}

void TopRows(const PANEL_BOX& b, COLORREF ground, COLORREF fill) {
    // The fill's share grows row by row from 1/4 to 1/2 to 3/4, and the third row starts one pixel
    // further in.
    LcdHLineRgb(Px(b.x + 1), b.y, Inset(b.width, 2), Between(ground, 3, fill, 1));
    LcdHLineRgb(Px(b.x + 1), Px(b.y + 1), Inset(b.width, 2), Between(ground, 1, fill, 1));
    LcdHLineRgb(Px(b.x + 2), Px(b.y + 2), Inset(b.width, 4), Between(ground, 1, fill, 3));
}

// Runs in this order: where a row meets a column, the later one shows.
void WholeBox(const PANEL_BOX& b, COLORREF ground, COLORREF fill) {
    // Going inwards, the top and left lines hold 1/4, 1/2 and 3/4 of the fill, the bottom and
    // right ones 1/8, 1/2 and 5/8, so the lower right edge fades more softly.
    const COLORREF s31 = Between(ground, 3, fill, 1);
    const COLORREF s11 = Between(ground, 1, fill, 1);
    const COLORREF s13 = Between(ground, 1, fill, 3);
    const COLORREF s71 = Between(ground, 7, fill, 1);
    const COLORREF s35 = Between(ground, 3, fill, 5);
    const std::uint16_t w2 = Inset(b.width, 2);
    const std::uint16_t w4 = Inset(b.width, 4);
    const std::uint16_t h2 = Inset(b.height, 2);
    const std::uint16_t h4 = Inset(b.height, 4);
    const int right = b.x + b.width;
    const int bottom = b.y + b.height;
    // The interior leaves three pixels on each side for the edge lines.
    LcdFillRgb(Px(b.x + 3), Px(b.y + 3), Inset(b.width, 6), Inset(b.height, 6), fill);
    LcdHLineRgb(Px(b.x + 1), b.y, w2, s31);
    LcdVLineRgb(b.x, Px(b.y + 1), h2, s31);
    LcdHLineRgb(Px(b.x + 1), Px(b.y + 1), w2, s11);
    LcdVLineRgb(Px(b.x + 1), Px(b.y + 1), h2, s11);
    LcdHLineRgb(Px(b.x + 2), Px(b.y + 2), w4, s13);
    LcdVLineRgb(Px(b.x + 2), Px(b.y + 2), h4, s13);
    LcdHLineRgb(Px(b.x + 1), Px(bottom - 1), w2, s71);
    LcdVLineRgb(Px(right - 1), Px(b.y + 1), h2, s71);
    LcdHLineRgb(Px(b.x + 1), Px(bottom - 2), w2, s11);
    LcdVLineRgb(Px(right - 2), Px(b.y + 1), h2, s11);
    LcdHLineRgb(Px(b.x + 2), Px(bottom - 3), w4, s35);
    LcdVLineRgb(Px(right - 3), Px(b.y + 2), h4, s35);
}

}  // namespace

void GfxPanelBoxRgb(const PANEL_BOX& box, int mode, COLORREF colour) {
    const COLORREF ground = LcdReadRgb(box.x, box.y);
    switch (mode) {
        case 0: WholeBox(box, ground, box.fill); break;
        case 1: TopRows(box, ground, box.fill); break;
        case 2: TopRows(box, ground, colour); break;
        default: break;
    }
}
