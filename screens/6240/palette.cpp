#include "screens/6240/palette.h"

#include "lcd/panel.h"
#include "gfx/text_state.h"

namespace supply6240 {

void UseText(std::uint8_t asciiFont, COLORREF fore, COLORREF back) {
    g_AsciiFont = asciiFont;
    g_GbkFontSize = 5;
    g_ForeColor = fore;
    g_BackColor = back;
}

}  // namespace supply6240
