#pragma once

#include <cstdint>

#include "lcd/colour.h"

// A right-hand arc band six pixels wide on a white ground, plotted, for offsets
// i = trunc(r cos angle0) .. trunc(r cos angle1) (both angles through the cosine, in degrees).
// Its soft edges lighten towards white each channel that is non-zero in the colour; the
// other channels stay at 255.
void GfxAaArcOnWhiteRgb(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::int16_t angle0,
                        std::int16_t angle1, COLORREF colour);
