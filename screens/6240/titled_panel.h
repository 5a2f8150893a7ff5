#pragma once

#include <cstdint>

#include "lcd/colour.h"

// A panel with a three-ring frame blended into the ground at its top-left pixel, a title bar
// in the title colour with the title in white (and short rows beside it when there is room),
// and a body in the body colour.
void Supply6240DrawPanel(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, const char* title,
                         COLORREF titleColour, COLORREF bodyColour);
