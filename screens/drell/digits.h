#pragma once

#include <cstdint>

#include "lcd/colour.h"

// A digit-font routine of the Rgb family, as the readout tables name one.
using DrellDigits = void (*)(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg);

struct DrellBox {
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t w;
    std::uint16_t h;
};

void DrellClear(const DrellBox& box, COLORREF colour);

// Puts back the corners of a rounded panel (GfxRoundRectRgb, drawn on black) that `covered`
// reaches into: their edges blend with black as the layout drew them.
void DrellRestoreRoundCorners(const DrellBox& panel, const DrellBox& covered, COLORREF colour);
