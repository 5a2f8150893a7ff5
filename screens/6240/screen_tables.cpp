/*
 * Builds both screen tables from one ordered list, so a screen index from 0 to 5 means the same
 * screen on the page and in the mirror.
 */
#include "screens/6240/screen_tables.h"

#include <array>

#include "screens/6240/charger_screen.h"
#include "screens/6240/config_screen.h"
#include "screens/6240/digits_screen.h"
#include "screens/6240/main_menu.h"
#include "screens/6240/meter_screen.h"
#include "screens/6240/wattmeter_screen.h"
#include "screens/6240/wave_screen.h"

namespace {

// One line a screen, in table order.
constexpr std::array<SCREEN_FUNC, kSupply6240ScreenCount> kScreens = {
    Supply6240MeterScreen,      Supply6240DigitsScreen,  Supply6240WaveScreen,
    Supply6240WattMeterScreen,  Supply6240ChargerScreen, Supply6240ConfigScreen,
};

}  // namespace

// Entries are written out one by one: raising the count without adding an entry here and above
// still compiles and leaves a null function pointer.
const SCREEN_FUNC g_Supply6240Screens[kSupply6240ScreenCount] = {kScreens[0], kScreens[1], kScreens[2],
                                                                 kScreens[3], kScreens[4], kScreens[5]};

const SCREEN_FUNC g_Supply6240MirrorScreens[kSupply6240MirrorScreenCount] = {
    kScreens[0], kScreens[1], kScreens[2], kScreens[3], kScreens[4], kScreens[5], Supply6240MainMenu};
