#include "tools/screenshots/bqn5214_showcase.h"

#include <cmath>
#include <iterator>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "tools/screenshots/showcase_readings.h"
#include "screens/bqn5214/bqn5214_program.h"
#include "screens/bqn5214/main_menu.h"
#include "screens/bqn5214/screen_tables.h"

namespace {

const SCREEN_FUNC kScreensAndMenu[kBQN5214ScreenCount + 1] = {
    g_BQN5214Screens[0], g_BQN5214Screens[1], g_BQN5214Screens[2], g_BQN5214Screens[3],
    g_BQN5214Screens[4], g_BQN5214Screens[5], g_BQN5214Screens[6], BQN5214MainMenu,
};

}  // namespace

const ScreenProgram& BQN5214ShowcaseProgram() {
    static const ScreenProgram program = [] {
        ScreenProgram p = BQN5214Program();
        p.screens = kScreensAndMenu;
        p.screenCount = std::size(kScreensAndMenu);
        return p;
    }();
    return program;
}

void ApplyBQN5214ShowcaseState(std::uint8_t language) {
    g_Readings.reset();
    ResetBQN5214ScreenState();
    g_Language = language;
    ApplyShowcaseSetPoints();
    g_ProtectVoltage = 5500;  // within the Config screen's 0.1..7.5 V, as Config keeps it
    g_PowerMode = 0;
    g_BeepOn = 0;
    g_BQN5214State.menuSelection = 2;
    // No second left pending from the screen drawn before, so the menu's blink (white, then
    // red, each second) is captured on its red phase and the selected name shows.
    g_MenuSecondTick = 0;
    g_MeasVoltage = 11996;
    g_MeasCurrent = 1523;  // mA
    g_QcVoltage = 9012;
    g_QcCurrent = 1523;
    g_QcAux[1] = 1523;
    g_Pd1Voltage = 12040;
    g_Pd1Current = 2987;
    g_Pd1Aux[1] = 2987;
    ApplyShowcaseCountersAndClock();
    g_Pd1Seconds = 2400;
    g_Pd1Charge = 7'100'000;
    g_Pd1Energy = 143'000'000;
}

void AdvanceBQN5214Showcase(int tick) {
    const double wave = std::sin(tick * 0.2);
    g_MeasCurrent = static_cast<std::uint32_t>(1523 + 400 * wave);
    g_QcCurrent = static_cast<std::uint16_t>(1523 + 300 * wave);
    g_Pd1Current = static_cast<std::uint16_t>(2987 - 500 * wave);
}
