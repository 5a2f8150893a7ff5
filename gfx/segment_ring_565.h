#pragma once

#include <cstdint>

// One segment (0..47, counter-clockwise from the right horizontal) of the 48-segment ring
// centred at (cx, cy), the colour scaled by the sprite's alpha over black.
void GfxSegmentRing565(std::uint16_t cx, std::uint16_t cy, std::uint16_t colour, int segment);
void DrawSegmentRing565(const std::uint8_t* sprites, std::uint16_t cx, std::uint16_t cy, std::uint16_t colour,
                        int segment);
