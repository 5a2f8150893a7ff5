#pragma once

#include <cstdint>

#include "lcd/colour.h"

// A box shaded from the edge colour at both sides to the centre colour in the middle; its
// top and bottom rows stop two pixels short of each corner.
void GfxShadedBoxRgb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, COLORREF centre,
                     COLORREF edge);
// A bar whose four top and four bottom rows blend towards the edge colour.
void GfxBevelBarRgb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, COLORREF fill,
                    COLORREF edge);
