#pragma once

#include <cstdint>

#include "lcd/colour.h"

// The line between the two points, both ends included, in a COLORREF written unchanged.
void GfxLineRgb(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, COLORREF colour);
