#pragma once

#include <cstdint>

#include "lcd/colour.h"

// A 7 x 7 soft dot with its top-left pixel at (x, y), the colour blended over back.
void GfxSoftDotRgb(std::uint16_t x, std::uint16_t y, COLORREF colour, COLORREF back);
// The same with a 7 x 7 alpha table, row by row.
void DrawSoftDotRgb(const std::uint8_t* alpha, std::uint16_t x, std::uint16_t y, COLORREF colour, COLORREF back);
