/*
 * Gathers the screen functions into one table and hands it out with the port, the present function
 * and the panel size.
 */
#include "screens/station826/station826_program.h"

#include "lcd/display_ports.h"
#include "screens/station826/diag_screen.h"
#include "screens/station826/dual_screen.h"
#include "screens/station826/power_screen.h"
#include "screens/station826/screen_saver.h"
#include "screens/station826/status_screen.h"
#include "screens/station826/temp_screen.h"
#include "screens/station826/user_setup.h"

// kStation826ScreenCount must change with this list: with fewer entries than the count the array
// still compiles, and its tail is left empty.
const SCREEN_FUNC g_Station826Screens[kStation826ScreenCount] = {
    Station826UserSetup,    Station826TempScreen,    Station826PowerScreen, Station826DiagScreen,
    Station826StatusScreen, Station826StatusScreenB, Station826DualScreen,  Station826ScreenSaver,
};

const ScreenProgram& Station826Program() {
    // A function-local static: each call returns the same object, so callers may keep the
    // reference.
    static const ScreenProgram program{.screens = g_Station826Screens,
                                       .screenCount = kStation826ScreenCount,
                                       .port = &g_LcdPortStation826,
                                       .present = PresentLcdRVt826,
                                       .panelWidth = 320,
                                       .panelHeight = 240};
    return program;
}
