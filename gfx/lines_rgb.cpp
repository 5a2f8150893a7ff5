/*
 * Draws a solid COLORREF line with the same walker as the RGB565 version, supplying run and pixel
 * writers that take the colour as it is.
 */
#include "gfx/lines_rgb.h"

#include "gfx/internal/line_walk.h"
#include "lcd/panel.h"

void GfxLineRgb(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, COLORREF colour) {
    line_walk::drawLine(
        x0, y0, x1, y1, [colour](std::uint16_t x, std::uint16_t y, std::uint16_t n) { LcdHLineRgb(x, y, n, colour); },
        [colour](std::uint16_t x, std::uint16_t y, std::uint16_t n) { LcdVLineRgb(x, y, n, colour); },
        [colour](std::uint16_t x, std::uint16_t y) { LcdPlotRgb(x, y, colour); });
}
