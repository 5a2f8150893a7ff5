#pragma once

#include <cstdint>

// Axis-aligned ellipses in RGB565, reaching exactly cx - rx .. cx + rx and cy - ry .. cy + ry.

void GfxEllipse565(std::uint16_t cx, std::uint16_t cy, std::uint16_t rx, std::uint16_t ry, std::uint16_t colour);

// Spans of 2 * dx + 1 pixels through every row of the outline.
void GfxFillEllipse565(std::uint16_t cx, std::uint16_t cy, std::uint16_t rx, std::uint16_t ry,
                       std::uint16_t colour);
