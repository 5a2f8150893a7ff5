#include "lcd/panel.h"

void LcdSetWindow(std::uint16_t x0, std::uint16_t y0, std::uint16_t w, std::uint16_t h) {
    g_WinX = x0;
    g_WinY = y0;
    g_WinWidth = w;
    g_WinHeight = h;
    g_CursorX = x0;
    g_CursorY = y0;
}

// The cursor wraps after the window's last column; nothing stops it at the bottom.
std::uint16_t LcdWritePixelRgb(COLORREF c) {
    g_pLcdDC->setPixel(g_CursorX, g_CursorY, c);
    ++g_CursorX;
    if (static_cast<int>(g_CursorX) > static_cast<int>(g_WinX) + static_cast<int>(g_WinWidth) - 1) {
        g_CursorX = g_WinX;
        ++g_CursorY;
    }
    return g_CursorX;
}

std::uint16_t LcdWritePixel565(std::uint16_t c) { return LcdWritePixelRgb(Rgb565ToColorref(c)); }

// Streaming w * h pixels leaves whole rows and the cursor at the start of the row below, so
// the rectangle is filled in one go unless the cursor would wrap its 16 bits on the way.
void LcdFill565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t c) {
    LcdSetWindow(x, y, w, h);
    const COLORREF rgb = Rgb565ToColorref(c);
    if (w == 0 || h == 0) return;
    if (std::uint32_t{x} + w <= 0x10000u && std::uint32_t{y} + h <= 0x10000u) {
        g_pLcdDC->fillRect(x, y, w, h, rgb);
        g_CursorY = static_cast<std::uint16_t>(y + h);
        return;
    }
    const std::uint32_t count = static_cast<std::uint32_t>(w) * h;
    for (std::uint32_t i = 0; i < count; ++i) LcdWritePixelRgb(rgb);
}

void LcdHLine565(std::uint16_t x, std::uint16_t y, std::uint16_t n, std::uint16_t c) { LcdFill565(x, y, n, 1, c); }

void LcdVLine565(std::uint16_t x, std::uint16_t y, std::uint16_t n, std::uint16_t c) { LcdFill565(x, y, 1, n, c); }
