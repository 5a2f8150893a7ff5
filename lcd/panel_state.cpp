/*
 * Holds the state the drawing functions share: target canvas, panel size, stream window with its
 * cursor, and the saved region.
 */
#include <cstdint>

#include "lcd/panel.h"

platform::Canvas* g_pLcdDC = nullptr;
std::uint32_t g_LcdWidth = 480;
std::uint32_t g_LcdHeight = 320;
std::uint16_t g_WinX, g_WinY, g_WinWidth, g_WinHeight;
std::uint16_t g_CursorX, g_CursorY;
std::uint32_t g_BackColor = 0xFFFF;

std::array<COLORREF, kRegionBufferSize> g_RegionBuffer;

// An all-ones pointer counts as no target, just like null.
bool LcdHasTarget() {
    return g_pLcdDC != nullptr && reinterpret_cast<std::uintptr_t>(g_pLcdDC) != ~std::uintptr_t{0};
}

void LcdStepHook() {}
