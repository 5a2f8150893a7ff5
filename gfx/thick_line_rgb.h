#pragma once

#include <cstdint>

#include "lcd/colour.h"

// A line of the given width with soft edges, blended channel by channel over the panel. Both
// x values move left by width / 2. A steep line draws one row per y, centred on the walk; a
// shallow one draws one column per x, hanging below the walked point. The soft edge pixels
// take the fraction of the walked coordinate; the width - 1 pixels between them the colour.
void GfxAaThickLineRgb(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, COLORREF colour,
                       std::uint16_t width);
