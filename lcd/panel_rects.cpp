#include <memory>
#include <new>

#include "lcd/panel.h"

namespace {

// Visits the rectangle row by row, top row first, left to right.
template <typename Visit>
void forEachPixel(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, Visit visit) {
    std::size_t i = 0;
    for (std::uint16_t row = 0; row < h; ++row) {
        for (std::uint16_t col = 0; col < w; ++col, ++i) {
            visit(static_cast<std::uint16_t>(x + col), static_cast<std::uint16_t>(y + row), i);
        }
    }
}

}  // namespace

void LcdReadRect565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t* buffer) {
    forEachPixel(x, y, w, h, [&](std::uint16_t px, std::uint16_t py, std::size_t i) { buffer[i] = LcdRead565(px, py); });
}

void LcdWriteRect565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, const std::uint16_t* buffer) {
    forEachPixel(x, y, w, h, [&](std::uint16_t px, std::uint16_t py, std::size_t i) { LcdPlot565(px, py, buffer[i]); });
}

// The whole source is read before anything is written, so overlapping rectangles copy correctly.
void LcdCopyRect565(std::uint16_t sx, std::uint16_t sy, std::uint16_t w, std::uint16_t h, std::uint16_t dx,
                    std::uint16_t dy) {
    std::unique_ptr<std::uint16_t[]> temp(new (std::nothrow) std::uint16_t[static_cast<std::size_t>(w) * h]);
    if (!temp) return;
    LcdReadRect565(sx, sy, w, h, temp.get());
    LcdWriteRect565(dx, dy, w, h, temp.get());
}

// Both stop at the end of g_RegionBuffer: a rectangle larger than the panel keeps its first
// 153,600 pixels.
void LcdSaveRegion(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    const bool target = LcdHasTarget();
    forEachPixel(x, y, w, h, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        if (i < g_RegionBuffer.size()) g_RegionBuffer[i] = target ? g_pLcdDC->getPixel(px, py) : 0;
    });
}

void LcdRestoreRegion(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h) {
    if (!LcdHasTarget()) return;
    forEachPixel(x, y, w, h, [&](std::uint16_t px, std::uint16_t py, std::size_t i) {
        if (i < g_RegionBuffer.size()) g_pLcdDC->setPixel(px, py, g_RegionBuffer[i]);
    });
}
