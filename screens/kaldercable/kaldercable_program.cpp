/*
 * Describes the cable to the screen driver: its screens, port, present function, defaults, panel
 * size and setup, gathered in one ScreenProgram. The entries are plain function pointers, so the
 * driver needs to know none of the screens.
 */
#include "screens/kaldercable/kaldercable_program.h"

#include "lcd/display_ports.h"
#include "lcd/shared_settings.h"
#include "screens/kaldercable/analog_screen.h"
#include "screens/kaldercable/cable_state.h"
#include "screens/kaldercable/simple_screen.h"
#include "screens/kaldercable/standard_screen.h"
#include "screens/kaldercable/user_setup.h"

// The order is the meaning of g_ScreenIndex: 0 standard, 1 simple, 2 analog.
const SCREEN_FUNC g_KalderCableScreens[kKalderCableScreenCount] = {KalderCableStandardScreen, KalderCableSimpleScreen,
                                                                   KalderCableAnalogScreen};

void KalderCableWriteDefaults() {
    g_Language = 1;
    g_CableTextBack = 0;
    g_ScreenIndex = 0;
    ResetKalderCableState();
}

// Built on the first call; later calls return the same object, so the reference stays valid.
const ScreenProgram& KalderCableProgram() {
    static const ScreenProgram program{.screens = g_KalderCableScreens,
                                       .screenCount = kKalderCableScreenCount,
                                       .port = &g_LcdPortKalderCable,
                                       .present = PresentLcdKalderCable,
                                       .writeDefaults = KalderCableWriteDefaults,
                                       .panelWidth = 240,
                                       .panelHeight = 320,
                                       .setup = KalderCableUserSetup};
    return program;
}
