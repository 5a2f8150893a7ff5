/*
 * Ties the ten screens, the menu, the panel and the defaults together in one ScreenProgram record
 * that is handed out by reference. The screens keep their lasting state in g_BrannState, which is
 * put back to its initial values here.
 */
#include "screens/brann/brann_program.h"

#include "lcd/display_ports.h"
#include "screens/brann/battery_screen.h"
#include "screens/brann/brann_defaults.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/charger_screen.h"
#include "screens/brann/complex_screen.h"
#include "screens/brann/config_screen.h"
#include "screens/brann/digits_screen.h"
#include "screens/brann/main_menu.h"
#include "screens/brann/output_screen.h"
#include "screens/brann/shorter_screen.h"
#include "screens/brann/welder_screen.h"

// The position is the screen index: g_ScreenIndex = 1 from WriteBrannDefaults names
// BrannDigitsScreen, so moving an entry changes what existing indexes open.
const SCREEN_FUNC g_BrannScreens[kBrannScreenCount] = {
    BrannComplexScreen, BrannDigitsScreen,  BrannPowerScreen, BrannShorterScreen, BrannCableScreen,
    BrannBatteryScreen, BrannQcScreen,      BrannPdScreen,    BrannWelderScreen,  BrannConfigScreen,
};

const ScreenProgram& BrannProgram() {
    static const ScreenProgram program{.screens = g_BrannScreens,
                                       .screenCount = kBrannScreenCount,
                                       .menu = BrannMainMenu,
                                       .port = &g_LcdPortBrann,
                                       .present = PresentLcdBrann,
                                       .writeDefaults = WriteBrannDefaults,
                                       .panelWidth = 320,
                                       .panelHeight = 240};
    return program;
}

void ResetBrannScreenState() { g_BrannState = {}; }
