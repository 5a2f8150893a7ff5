/*
 * Plots a soft-edged arc band: both angles become whole-pixel cosine offsets, and the walk between
 * them hands each step to a lambda that plots the band's tones from left to right.
 */
#include "gfx/aa_arc_rgb.h"

#include "gfx/internal/aa_arc_walk.h"
#include "lcd/panel.h"

namespace {

// 255 - value in every channel that is non-zero in the colour, 255 in the others.
COLORREF WhiteGroundShade(COLORREF colour, unsigned value) {
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        // Only zero or non-zero counts in the colour: 0x000001 and 0x0000FF at value 200 both give
        // 0xFFFF37. A value above 255 would wrap and spill into the other channels.
        const unsigned channel = ((colour >> shift) & 0xFFu) != 0 ? 255u - value : 255u;
        out |= static_cast<COLORREF>(channel) << shift;
    }
    return out;
}

}  // namespace

void GfxAaArcOnWhiteRgb(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::int16_t angle0,
                        std::int16_t angle1, COLORREF colour) {
    const int from = aa_arc::TruncCos(r, aa_arc::Radians(angle0));
    const int to = aa_arc::TruncCos(r, aa_arc::Radians(angle1));
    aa_arc::Walk(r, from, to, [&](const aa_arc::Step& s) {
        const aa_arc::Origin o = aa_arc::BandOrigin(aa_arc::Place::Right, cx, cy, s);
        for (int n = 0; n < static_cast<int>(aa_arc::kRightBand.size()); ++n) {
            const aa_arc::Tone tone = aa_arc::kRightBand[static_cast<std::size_t>(n)];
            const COLORREF c =
                tone == aa_arc::Tone::Colour ? colour : WhiteGroundShade(colour, aa_arc::ToneValue(tone, s.u));
            LcdPlotRgb(static_cast<std::uint16_t>(o.x + n), static_cast<std::uint16_t>(o.y), c);
        }
    });
}
