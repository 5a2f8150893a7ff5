#pragma once

#include <cstdint>

#include "lcd/colour.h"

// One segment (0..47) of the 48-segment ring centred at (cx, cy), blended between colour
// and back by the sprite's alpha.
void GfxSegmentRingRgb(std::uint16_t cx, std::uint16_t cy, COLORREF colour, COLORREF back, int segment);
void DrawSegmentRingRgb(const std::uint8_t* sprites, std::uint16_t cx, std::uint16_t cy, COLORREF colour,
                        COLORREF back, int segment);
