#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lcd/colour.h"

// The needle protocol: a needle is drawn over the dial while the old colour of every pixel it
// touches is recorded, so that the next position can be drawn after putting those pixels back
// instead of redrawing the dial. Keep the list and its count with the needle; to move it,
// restore with that count when it is non-zero, then draw the new position and keep its count.

struct PIXEL_UNDO {
    std::uint16_t x;
    std::uint16_t y;
    COLORREF old;
};

// GfxAaThickLineRgb with the ends rounded, nothing drawn below the limit row, and every touched
// pixel recorded once in the list (cleared first, grown as needed). Returns the entry count.
std::size_t GfxAaThickLineUndoRgb(float x0, float y0, float x1, float y1, std::uint16_t limit, std::uint16_t width,
                                  COLORREF colour, std::vector<PIXEL_UNDO>& list);

// A three-pixel line blended over the panel, recorded like GfxAaThickLineUndoRgb. Ends in one
// rounded column draw the two columns x and x + 1 between the rounded ends in the colour,
// whatever the limit.
std::size_t GfxAaWideLineUndoRgb(float x0, float y0, float x1, float y1, std::uint16_t limit, COLORREF colour,
                                 std::vector<PIXEL_UNDO>& list);

// Writes back the old colours of the first count entries, from entry 0 upwards.
void GfxRestorePixels(const std::vector<PIXEL_UNDO>& list, std::size_t count);
