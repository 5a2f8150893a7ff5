#include "screens/6240/screen_tables.h"

#include <array>

#include "screens/6240/digits_screen.h"
#include "screens/6240/main_menu.h"
#include "screens/6240/meter_screen.h"

namespace {

// One line a screen, in table order (Meter, Digits, Wave OSC, WattMeter, QC/PD, Config); a
// slot whose screen the program does not have yet runs the main menu, so every index shows
// something a user can leave.
constexpr std::array<SCREEN_FUNC, kSupply6240ScreenCount> kScreens = {
    Supply6240MeterScreen,
    Supply6240DigitsScreen,
    Supply6240MainMenu,
    Supply6240MainMenu,
    Supply6240MainMenu,
    Supply6240MainMenu,
};

}  // namespace

const SCREEN_FUNC g_Supply6240Screens[kSupply6240ScreenCount] = {kScreens[0], kScreens[1], kScreens[2],
                                                                 kScreens[3], kScreens[4], kScreens[5]};

const SCREEN_FUNC g_Supply6240MirrorScreens[kSupply6240MirrorScreenCount] = {
    kScreens[0], kScreens[1], kScreens[2], kScreens[3], kScreens[4], kScreens[5], Supply6240MainMenu};
