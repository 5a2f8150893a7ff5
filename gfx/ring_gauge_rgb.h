#pragma once

#include <cstdint>

#include "lcd/colour.h"
#include "gfx/ring_gauge.h"

// The 128 x 64 half-ring gauge in COLORREF, lit up to value (0..180).
void GfxRingGaugeRgb(std::uint16_t x, std::uint16_t y, int value, COLORREF on, COLORREF off, COLORREF back);
void DrawRingGaugeRgb(const RingGaugeTable& table, std::uint16_t x, std::uint16_t y, int value, COLORREF on,
                      COLORREF off, COLORREF back);
