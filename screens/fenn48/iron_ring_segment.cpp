/*
 * Finds the window a ring segment occupies and draws the segment with a chosen ground under its
 * soft edges. Callers first compare the window with a text's box through Overlap, then have the
 * overlapping segments blended over the text already on the panel. RingSegmentBox serves both
 * steps, so the test and the drawing agree on the pixels concerned.
 */
#include "screens/fenn48/iron_ring_segment.h"

#include <optional>

#include "gfx/generated_assets.h"
#include "gfx/segment_ring.h"
#include "lcd/panel.h"

namespace fenn48 {

namespace {

bool Inside(const PixelBox& box, int x, int y) {
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

// Per channel (colour x alpha + ground x (256 - alpha)) >> 8, as the ring blends over its back.
COLORREF BlendOver(COLORREF colour, COLORREF ground, unsigned alpha) {
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned c = colour >> shift & 0xFFu;
        const unsigned g = ground >> shift & 0xFFu;
        // Alpha runs from 0, which keeps the ground, to 256, which gives the full colour; 128 of
        // 0xFF over 0 gives 255 * 128 >> 8 = 127.
        out |= ((c * alpha + g * (256 - alpha)) >> 8 & 0xFFu) << shift;
    }
    return out;
}

}  // namespace

bool Overlap(const PixelBox& a, const PixelBox& b) {
    // The comparisons are strict, so boxes that merely touch at an edge do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelBox RingSegmentBox(std::uint16_t cx, std::uint16_t cy, int segment) {
    const std::optional<SegmentChoice> choice = ChooseSegmentSprite(segment);
    // A segment without a sprite gets a box of zero size at the origin, which overlaps no box on
    // the panel.
    if (!choice) return {};
    const SEGMENT_SPRITE head = SegmentSpriteAt(g_SegmentSprites, choice->sprite).head;
    const SegmentWindow at = PlaceSegment(head, choice->flip, cx, cy);
    return {at.x, at.y, head.width, head.height};
}

void DrawRingSegmentOver(std::uint16_t cx, std::uint16_t cy, COLORREF colour, COLORREF back, int segment,
                         const PixelBox& ground) {
    const PixelBox box = RingSegmentBox(cx, cy, segment);
    int pixel = 0;
    StreamSegment(g_SegmentSprites, cx, cy, segment, [&](unsigned alpha) {
        // The alphas arrive row by row, so the running count gives the position: in a box 10 wide,
        // pixel 23 is column 3 of row 2.
        const int x = box.x + pixel % box.width;
        const int y = box.y + pixel / box.width;
        ++pixel;
        const auto px = static_cast<std::uint16_t>(x);
        const auto py = static_cast<std::uint16_t>(y);
        // Inside ground the panel is read back, so a second call without redrawing the text would
        // blend the segment over itself.
        LcdPlotRgb(px, py, BlendOver(colour, Inside(ground, x, y) ? LcdReadRgb(px, py) : back, alpha));
    });
}

}  // namespace fenn48
