/*
 * Runs the setup page as a loop that holds its caller: a pass follows the setting values, redraws
 * the clock when a second tick was taken, handles at most one key and presents the screen. F1
 * calls the save hook before returning 0; leaving because ScreenMustLeave says so returns the same
 * 0 without that call.
 */
#include "screens/station826/user_setup.h"

#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/hardware_hooks.h"
#include "lcd/key_queue.h"
#include "lcd/tick_flags.h"
#include "screens/common/clock_texts.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/text_use.h"
#include "screens/station826/palette.h"
#include "screens/station826/setup_frame.h"
#include "screens/station826/setup_keys.h"

using namespace station826;

std::int32_t Station826UserSetup() {
    Station826DrawSetupFrame();
    // Cleared before the loop starts, so a key left over from the previous screen changes no
    // setting here.
    ClearKeyQueue();
    for (;;) {
        Station826FollowSetupValues();
        if (TakeTick(g_SecondTick)) {
            UseText(2, 5, kWhite, 0x4A49);
            GfxText565(248, 8, ClockTextWithSeconds(g_ClockHour, g_ClockMinute, g_ClockSecond, ClockHours::kSpacePadded).data());
        }
        switch (PopKey()) {
            case KEY_F1:
            case KEY_F1_HOLD: SaveSettingsHook(); return 0;
            case KEY_F3:
            case KEY_F3_HOLD: Station826UserSetupItem(Direction::kPrevious); break;
            case KEY_F4:
            case KEY_F4_HOLD: Station826UserSetupItem(Direction::kNext); break;
            case KEY_F5:
            case KEY_F5_HOLD:
                KeyBeep();
                Station826UserSetupChange(Change::kUp);
                break;
            case KEY_F6:
            case KEY_F6_HOLD:
                KeyBeep();
                Station826UserSetupChange(Change::kDown);
                break;
            default: break;
        }
        PresentLcdRVt826();
        if (ScreenMustLeave(g_LcdPortStation826)) return 0;
    }
}
