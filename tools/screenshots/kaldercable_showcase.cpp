/*
 * Offers the program with the user setup added as screen 3, and puts the readings, setup and
 * settings into a fixed state. Resets come first so that the values assigned after them stand.
 */
#include "tools/screenshots/kaldercable_showcase.h"

#include <iterator>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/screen_random.h"
#include "screens/kaldercable/kaldercable_program.h"
#include "screens/kaldercable/user_setup.h"

namespace {

const SCREEN_FUNC kScreens[] = {g_KalderCableScreens[0], g_KalderCableScreens[1], g_KalderCableScreens[2],
                                KalderCableUserSetup};

}  // namespace

const ScreenProgram& KalderCableShowcaseProgram() {
    // Built on the first call and kept for the whole run, so callers may hold the reference; the
    // screen list it points to is static too.
    static const ScreenProgram program = [] {
        ScreenProgram p = KalderCableProgram();
        p.screens = kScreens;
        p.screenCount = std::size(kScreens);
        return p;
    }();
    return program;
}

void ApplyKalderCableShowcaseState(std::uint8_t language) {
    g_Readings.reset();
    KalderCableResetSetup();
    // A fixed seed makes the random sequence start the same on each call.
    ScreenRandom().seed(1);
    g_Language = language;
    g_ProtectCurrent = 3000;
    g_LcdBrightness = 80;
    g_MeterScale = 0;
    g_BeepOn = 1;
    g_BoxNumber = 7;
    g_SubMode = 0;
    g_ClockHour = 14;
    g_ClockMinute = 35;
    g_ClockSecond = 12;
}
