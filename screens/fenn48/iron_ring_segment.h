#pragma once

#include <cstdint>

#include "lcd/colour.h"

// The iron rings' segments, some of which reach into the set temperature under their ring.
namespace fenn48 {

struct PixelBox {
    int x;
    int y;
    int width;
    int height;
};

bool Overlap(const PixelBox& a, const PixelBox& b);

// The window that segment (0..47) of the ring centred at (cx, cy) draws in.
PixelBox RingSegmentBox(std::uint16_t cx, std::uint16_t cy, int segment);

// The segment blended over the pixels already inside `ground` and over back elsewhere, so
// a text drawn first in `ground` shows through its soft edges and its blank corners.
void DrawRingSegmentOver(std::uint16_t cx, std::uint16_t cy, COLORREF colour, COLORREF back, int segment,
                         const PixelBox& ground);

}  // namespace fenn48
