/*
 * Stores one text's ASCII font, colours and the fixed GBK size 12 in the shared text state.
 */
#include "screens/fenn48/palette.h"

#include "gfx/text_state.h"
#include "lcd/panel.h"

namespace fenn48 {

void UseText(std::uint8_t asciiFont, COLORREF fore, COLORREF back) {
    g_AsciiFont = asciiFont;
    g_GbkFontSize = 12;
    g_ForeColor = fore;
    g_BackColor = back;
}

}  // namespace fenn48
