#pragma once

#include <cstdint>

// An 11 x 11 soft dot centred on the circle of radius r around (cx, cy) at angle degrees
// (0 right, counter-clockwise). The marks at 15, 65, 115, ... and 325 degrees are white.
// Under g_InvertMode the dot is drawn in the complemented colour over white.
void GfxKnobDot565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, int angle, std::uint16_t colour);
// The same with an 11 x 11 alpha table, row by row.
void DrawKnobDot565(const std::uint8_t* alpha, std::uint16_t cx, std::uint16_t cy, std::uint16_t r, int angle,
                    std::uint16_t colour);
