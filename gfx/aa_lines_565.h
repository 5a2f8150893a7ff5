#pragma once

#include <cstdint>

// Anti-aliased RGB565 lines on the fractional walk, streamed through the write window
// without reading the panel. Edges shade the colour's primary towards black (or towards white
// in the on-white form); the walk never draws the far end's own column or row, and ends on
// one row or column draw a one-pixel run in the solid colour instead.

// Two pixels across the walk, both shaded.
void GfxAaLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t colour);

// Two pixels across the walk, both in the colour.
void GfxWideLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t colour);

// As GfxAaLine565 with the slope taken from (x0, y0) towards the centre (cx, cy). The walk
// starts at (x0, y0) when the centre lies to its right (for a steep falling slope: below it;
// for a steep rising one: not below it), else at (x1, y1). A centre straight above or below
// (x0, y0) draws the vertical run from y0 to y1 in column x0; a centre on (x0, y0) gives no
// slope and draws nothing (ends on one row or column still draw their run).
void GfxAaRadialLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t cx,
                        std::uint16_t cy, std::uint16_t colour);

// Three pixels across the walk: shade, colour, shade.
void GfxAaWideLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t colour);

// Three pixels in the complement of the primary, fading to white: for a white panel. Callers
// pass the complement of the colour they want (0x07FF draws red); 0xFFFF writes only white.
void GfxAaWideLineOnWhite565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1,
                             std::uint16_t colour);
