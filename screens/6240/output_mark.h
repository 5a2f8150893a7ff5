#pragma once

#include <cstdint>

#include "lcd/colour.h"

// The 52 x 22 output mark of the Meter and Digits screens: ON in green or OFF in dark grey,
// by g_OutputOn, over the ground colour.
void Supply6240DrawOutputMark(std::uint16_t x, std::uint16_t y, COLORREF ground);
