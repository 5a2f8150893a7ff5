/*
 * Draws and reads pixels, lines and filled rectangles on the canvas behind g_pLcdDC, in COLORREF
 * or 16-bit 565 colour. The Rgb pixel calls test LcdHasTarget first; the 565 calls and the fill
 * use the pointer directly, so a canvas must be selected before them.
 */
#include "lcd/panel.h"

bool g_LcdFastPaths = true;

void LcdPlotRgb(std::uint16_t x, std::uint16_t y, COLORREF c) {
    if (LcdHasTarget()) g_pLcdDC->setPixel(x, y, c);
}

void LcdPlot565(std::uint16_t x, std::uint16_t y, std::uint16_t c) { g_pLcdDC->setPixel(x, y, Rgb565ToColorref(c)); }

COLORREF LcdReadRgb(std::uint16_t x, std::uint16_t y) { return LcdHasTarget() ? g_pLcdDC->getPixel(x, y) : 0; }

std::uint16_t LcdRead565(std::uint16_t x, std::uint16_t y) { return ColorrefToRgb565(g_pLcdDC->getPixel(x, y)); }

void LcdHLineRgb(std::uint16_t x, std::uint16_t y, std::uint16_t n, COLORREF c) {
    for (std::uint16_t i = 0; i < n; ++i) LcdPlotRgb(static_cast<std::uint16_t>(x + i), y, c);
}

void LcdVLineRgb(std::uint16_t x, std::uint16_t y, std::uint16_t n, COLORREF c) {
    for (std::uint16_t i = 0; i < n; ++i) LcdPlotRgb(x, static_cast<std::uint16_t>(y + i), c);
}

// The colour goes through ColorrefAt565Precision here, while LcdPlotRgb hands it on unchanged.
void LcdFillRgb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, COLORREF c) {
    g_pLcdDC->fillRect(x, y, w, h, ColorrefAt565Precision(c));
}
