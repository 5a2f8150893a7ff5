/*
 * Draws the output's pictures from the shared settings as they are at the call, and flips the
 * output for its key. The drawing functions remember nothing, so a screen has to call them again
 * when a setting changes; ToggleOutput does so through the redraw it is given.
 */
#include "screens/ossel/output_marks.h"

#include "base/byte_order.h"
#include "gfx/alpha_565.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "platform/sleep.h"
#include "screens/common/screen_pass.h"

namespace ossel {

void DrawOutputSwitch(std::uint16_t x, std::uint16_t y, std::uint16_t onInk, std::uint16_t offInk, std::uint16_t back) {
    const bool on = g_OutputOn != 0;
    GfxAlphaIcon565(x, y, on ? g_SupplyOutputOn : g_SupplyOutputOff, on ? onInk : offInk, back, 0);
}

void DrawModePicture(std::uint16_t x, std::uint16_t y, std::uint16_t ink, std::uint16_t back) {
    GfxAlphaIcon565(x, y, g_CcMode == 1 ? g_OsselModeCc : g_OsselModeCv, ink, back, 0);
}

void DrawTerminals(std::uint16_t x, std::uint16_t y, std::uint16_t onInk, std::uint16_t offInk, std::uint16_t back) {
    GfxAlphaIcon565(x, y, g_OsselTerminals, g_OutputOn != 0 ? onInk : offInk, back, 0);
}

void DrawKnobLock(std::uint16_t x, std::uint16_t y, bool shown, std::uint16_t ink, std::uint16_t back) {
    if (shown) {
        GfxAlphaIcon565(x, y, g_OsselKnobLock, ink, back, 0);
    } else {
        // The picture data begins with its width and height as little-endian words, so the fill
        // covers just the picture's area.
        LcdFill565(x, y, ReadU16Le(g_OsselKnobLock), ReadU16Le(g_OsselKnobLock + 2), back);
    }
}

void ToggleOutput(void (*redraw)()) {
    // Flipped before the redraw, since the drawing functions read g_OutputOn to pick picture and
    // colour.
    g_OutputOn = g_OutputOn != 0 ? 0 : 1;
    platform::sleepMs(1);
    redraw();
    g_SaveDelay = 15;
    KeyBeep();
}

}  // namespace ossel
