/*
 * Gathers the station's screens, display port, present function, defaults writer and user setup
 * into the one ScreenProgram that a screen driver runs. The user setup has its own field and is
 * not in the screen table.
 */
#include "screens/hotair617/hotair617_program.h"

#include "lcd/display_ports.h"
#include "screens/hotair617/cool_down.h"
#include "screens/hotair617/curve_screen.h"
#include "screens/hotair617/factory_adjust.h"
#include "screens/hotair617/program_defaults.h"
#include "screens/hotair617/simple_screen.h"
#include "screens/hotair617/standard_screen.h"
#include "screens/hotair617/user_setup.h"

// The position is the screen index: 0 standard, 1 simple, 2 curve, 3 cool-down, 4 factory adjust.
// Reordering the entries changes which screen an index opens, and a new screen needs
// kHotAir617ScreenCount raised too.
const SCREEN_FUNC g_HotAir617Screens[kHotAir617ScreenCount] = {HotAir617StandardScreen, HotAir617SimpleScreen,
                                                               HotAir617CurveScreen, HotAir617CoolDownScreen,
                                                               HotAir617FactoryAdjust};

const ScreenProgram& HotAir617Program() {
    // Built on the first call and then shared by later calls, so the returned reference stays
    // valid.
    static const ScreenProgram program{.screens = g_HotAir617Screens,
                                       .screenCount = kHotAir617ScreenCount,
                                       .port = &g_LcdPortHotAir617,
                                       .present = PresentLcdPyrrin,
                                       .writeDefaults = HotAir617WriteDefaults,
                                       .panelWidth = 480,
                                       .panelHeight = 320,
                                       .setup = HotAir617UserSetup};
    return program;
}
