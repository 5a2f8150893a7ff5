#pragma once

#include <array>
#include <cstdint>

#include "lcd/colour.h"
#include "platform/canvas.h"

// The emulated LCD controller: a write window with a streaming cursor over the current
// canvas, direct pixel access, rectangles, the region buffer and the layer switch.
// Only the screen thread draws. Coordinates and sizes are 16-bit panel pixels.

extern platform::Canvas* g_pLcdDC;
extern std::uint32_t g_LcdWidth;   // u16 in a 32-bit slot
extern std::uint32_t g_LcdHeight;
extern std::uint16_t g_WinX, g_WinY, g_WinWidth, g_WinHeight;
extern std::uint16_t g_CursorX, g_CursorY;
extern std::uint32_t g_BackColor;  // background of text: RGB565 in the low half, or a COLORREF

constexpr std::size_t kRegionBufferSize = 480u * 320u;
extern std::array<COLORREF, kRegionBufferSize> g_RegionBuffer;

// Null or the all-ones pointer means no target.
bool LcdHasTarget();

// On (the default), routines whose whole figure lies on the canvas write its rows directly;
// off, every routine takes its plain pixel-by-pixel path. Tests draw both ways and compare.
extern bool g_LcdFastPaths;

void LcdSetWindow(std::uint16_t x0, std::uint16_t y0, std::uint16_t w, std::uint16_t h);
std::uint16_t LcdWritePixelRgb(COLORREF c);
std::uint16_t LcdWritePixel565(std::uint16_t c);
void LcdHLine565(std::uint16_t x, std::uint16_t y, std::uint16_t n, std::uint16_t c);
void LcdVLine565(std::uint16_t x, std::uint16_t y, std::uint16_t n, std::uint16_t c);
void LcdFill565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t c);

void LcdPlotRgb(std::uint16_t x, std::uint16_t y, COLORREF c);
void LcdPlot565(std::uint16_t x, std::uint16_t y, std::uint16_t c);
COLORREF LcdReadRgb(std::uint16_t x, std::uint16_t y);
std::uint16_t LcdRead565(std::uint16_t x, std::uint16_t y);
void LcdHLineRgb(std::uint16_t x, std::uint16_t y, std::uint16_t n, COLORREF c);
void LcdVLineRgb(std::uint16_t x, std::uint16_t y, std::uint16_t n, COLORREF c);
void LcdFillRgb(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, COLORREF c);

void LcdReadRect565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, std::uint16_t* buffer);
void LcdWriteRect565(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h, const std::uint16_t* buffer);
void LcdCopyRect565(std::uint16_t sx, std::uint16_t sy, std::uint16_t w, std::uint16_t h, std::uint16_t dx,
                    std::uint16_t dy);
void LcdSaveRegion(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);
void LcdRestoreRegion(std::uint16_t x, std::uint16_t y, std::uint16_t w, std::uint16_t h);

void LcdSelectLayer(int n);
void LcdCopyLayerRect(std::uint16_t sx, std::uint16_t sy, std::uint16_t w, std::uint16_t h, std::uint16_t dx,
                      std::uint16_t dy);

// Writes the whole panel of the current target as "ScreenShoot.bmp" in the current folder,
// always in true colours; true when the file was written.
bool LcdSaveScreenshot(int swapFlag);

// The empty per-pixel hook that a trace routine steps through.
void LcdStepHook();
