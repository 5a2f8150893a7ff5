#pragma once

#include <cstdint>

// The yellow warning sign, 64 x 40: its left half at (x, y) and the half mirrored at x + 32.
void DrawHotAir617WarningSign(std::uint16_t x, std::uint16_t y, std::uint16_t back);
