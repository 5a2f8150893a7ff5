/*
 * Ties the ten screens, the menu, the panel and the defaults into the one ScreenProgram that the
 * driver is handed. The screens are reached by their index in g_OsselScreens, and the default
 * start screen is such an index too, so the order of the table matters.
 */
#include "screens/ossel/ossel_program.h"

#include "lcd/display_ports.h"
#include "lcd/shared_settings.h"
#include "screens/ossel/battery_screen.h"
#include "screens/ossel/charger_screen.h"
#include "screens/ossel/complex_screen.h"
#include "screens/ossel/config_screen.h"
#include "screens/ossel/digits_screen.h"
#include "screens/ossel/main_menu.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/shorter_screen.h"
#include "screens/ossel/wattmeter_screen.h"
#include "screens/ossel/wave_screen.h"
#include "screens/ossel/welder_screen.h"
#include "screens/common/memory_defaults.h"

const SCREEN_FUNC g_OsselScreens[kOsselScreenCount] = {
    OsselComplexScreen, OsselDigitsScreen,  OsselWattMeterScreen, OsselShorterScreen, OsselWelderScreen,
    OsselWaveScreen,    OsselBatteryScreen, OsselQcScreen,        OsselPdScreen,      OsselConfigScreen,
};

namespace {

// The index of OsselBatteryScreen in g_OsselScreens, counted from 0; it has to follow the screen
// if the table is reordered.
constexpr std::uint16_t kBatteryScreen = 6;

void WriteOsselDefaults() {
    g_ScreenIndex = kBatteryScreen;
    g_SetVoltage = 5000;
    g_BeepOn = 1;
    g_Language = 1;
    g_MeterScale = 0;
    g_SetCurrent = 4000;
    g_OutputOn = 1;
    WriteMemoryPairDefaults();
}

}  // namespace

// The static is built on the first call and lives until the program ends, so the reference may be
// kept.
const ScreenProgram& OsselProgram() {
    static const ScreenProgram program{.screens = g_OsselScreens,
                                       .screenCount = kOsselScreenCount,
                                       .menu = OsselMainMenu,
                                       .port = &g_LcdPortOssel,
                                       .present = PresentLcdOssel,
                                       .writeDefaults = WriteOsselDefaults,
                                       .panelWidth = 480,
                                       .panelHeight = 320};
    return program;
}

// Assigning a fresh value brings back the member defaults, which are not all zero: the needle
// positions and welderMessage start at their "nothing drawn" marks.
void ResetOsselScreenState() { g_OsselState = {}; }
