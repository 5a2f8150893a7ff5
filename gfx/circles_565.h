#pragma once

#include <cstdint>

// Circles in RGB565 by integer midpoint walks.

void GfxCircle565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t colour);

// The outline limited by a part code: 1 the whole circle, 2 all but the octant right of cx
// and just below cy, 3 only the octant left of cx and just above cy; other codes draw nothing.
void GfxCircleQuarter565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t colour,
                         std::uint16_t part);

// Spans, then the outline, which supplies the right-hand ends the spans leave out.
void GfxFillCircle565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t colour);
