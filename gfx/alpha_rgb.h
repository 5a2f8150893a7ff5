#pragma once

#include <cstdint>

#include "lcd/colour.h"

// Alpha records over COLORREF colours, plotted pixel by pixel.

// (a x fg + (256 - a) x bg) >> 8 per 8-bit channel, every pixel plotted.
void GfxAlphaIconRgb(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, COLORREF fg, COLORREF bg,
                     int orientation);
// Mixes the colour into what the panel already shows; alpha 0 leaves it.
void GfxAlphaMaskRgb(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, COLORREF colour, int orientation);
