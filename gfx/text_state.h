#pragma once

#include <cstdint>

// Text state that the screen programs set before they draw; screen thread only.
// g_BackColor sits with the panel state in lcd/panel.h.
extern std::uint8_t g_AsciiFont;    // ASCII font index
extern std::uint8_t g_GbkFontSize;  // GBK size code
extern std::uint32_t g_ForeColor;   // RGB565 in the low 16 bits, or a COLORREF for the Rgb family
extern std::uint8_t g_InvertMode;   // 0x55: inversion-aware blitters draw complemented colours

constexpr std::uint8_t kInvertModeOn = 0x55;
