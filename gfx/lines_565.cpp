/*
 * Draws solid RGB565 lines and rectangle outlines. Sloping lines are left to a shared walker,
 * which is given callbacks for row runs, column runs and single pixels with the colour captured in
 * them.
 */
#include "gfx/lines_565.h"

#include "gfx/internal/line_walk.h"
#include "lcd/panel.h"

void GfxLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t colour) {
    line_walk::drawLine(
        x0, y0, x1, y1, [colour](std::uint16_t x, std::uint16_t y, std::uint16_t n) { LcdHLine565(x, y, n, colour); },
        [colour](std::uint16_t x, std::uint16_t y, std::uint16_t n) { LcdVLine565(x, y, n, colour); },
        [colour](std::uint16_t x, std::uint16_t y) { LcdPlot565(x, y, colour); });
}

void GfxRect565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t colour) {
    // x + w - 1 and y + h - 1 would wrap to the column or row before the rectangle.
    if (w == 0 || h == 0) return;
    // With w = 1 both columns land on x, and with h = 1 both rows land on y, so a thin rectangle
    // just repaints the same pixels.
    LcdVLine565(x, y, h, colour);
    LcdVLine565(static_cast<std::uint16_t>(x + w - 1), y, h, colour);
    LcdHLine565(x, y, w, colour);
    LcdHLine565(x, static_cast<std::uint16_t>(y + h - 1), w, colour);
}

void GfxTraceLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1) {
    line_walk::stepLine(x0, y0, x1, y1, [](std::uint16_t, std::uint16_t) { LcdStepHook(); });
}
