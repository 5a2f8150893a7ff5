/*
 * Stores the font, size and colours in globals, where they stay until the next change.
 */
#include "screens/drell/text_style.h"

#include "gfx/text_state.h"
#include "lcd/panel.h"

void DrellUseText(std::uint8_t asciiFont, std::uint8_t gbkSize, COLORREF fore, COLORREF back) {
    g_AsciiFont = asciiFont;
    g_GbkFontSize = gbkSize;
    g_ForeColor = fore;
    g_BackColor = back;
}
