#pragma once

#include <cstdint>

#include "lcd/colour.h"

// Three pixels centred on the fractional walk, plotted: the colour scaled by the edge weight
// channel by channel (towards black), the colour, the colour scaled. 0x00FFFFFF writes only
// white. The walk never draws the far end's own column or row; ends on one row or column
// plot a one-pixel run in the colour.
void GfxAaWideLineRgb(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, COLORREF colour);
