/*
 * Sets four shared text globals, which stay in force until something writes them again.
 */
#include "screens/bqn5214/text_colours.h"

#include "gfx/text_state.h"
#include "lcd/panel.h"

namespace bqn5214 {

void UseText565(std::uint16_t fore, std::uint16_t back) {
    g_AsciiFont = 2;
    g_GbkFontSize = 5;
    g_ForeColor = fore;
    g_BackColor = back;
}

}  // namespace bqn5214
