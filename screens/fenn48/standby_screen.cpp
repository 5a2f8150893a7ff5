/*
 * Paints the standby picture once and empties the key queue, so that earlier presses cannot end
 * the screen. Each pass then takes one key and presents the picture; keys other than
 * kKeyStandbyEnd are dropped. That key returns SCREEN_RET_MENU, a forced leave 0.
 */
#include "screens/fenn48/standby_screen.h"

#include "gfx/round_shapes_rgb.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_pass.h"
#include "screens/fenn48/key_codes.h"
#include "screens/fenn48/palette.h"

std::int32_t Fenn48StandbyScreen() {
    LcdFillRgb(0, 0, 854, 480, fenn48::kBlack);
    GfxRoundRectRgb(227, 140, 400, 200, 0x008000);
    g_DisplayCache.fill(0xFF);
    ClearKeyQueue();
    for (;;) {
        if (!TakeTick(g_Tick100ms) && !TakeTick(g_Tick200ms)) TakeTick(g_Tick500ms);
        if (PopKey() == fenn48::kKeyStandbyEnd) {
            KeyBeep();
            return SCREEN_RET_MENU;
        }
        PresentLcdFenn48();
        if (ScreenMustLeave(g_LcdPortFenn48)) return 0;
    }
}
