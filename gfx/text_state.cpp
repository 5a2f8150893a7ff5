/*
 * Defines the shared text globals, which start at zero.
 */
#include "gfx/text_state.h"

std::uint8_t g_AsciiFont;
std::uint8_t g_GbkFontSize;
std::uint32_t g_ForeColor;
std::uint8_t g_InvertMode;
