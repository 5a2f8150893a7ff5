/*
 * Describes the program to the shared screen driver in one constant record. The defaults go to the
 * shared settings, while what the screens remember lives in g_BQN5214State and is reset apart from
 * them.
 */
#include "screens/bqn5214/bqn5214_program.h"

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/main_menu.h"
#include "screens/bqn5214/screen_tables.h"
#include "screens/common/memory_defaults.h"

void WriteBQN5214Defaults() {
    g_SetVoltage = 5000;
    g_SetCurrent = 4000;
    g_BeepOn = 1;
    g_ScreenIndex = 0;
    g_Language = 1;
    g_MeterScale = 0;
    g_OutputOn = 1;
    g_ProtectVoltage = 5000;
    WriteMemoryPairDefaults();
}

// The empty initialiser brings back the member defaults written in the struct, so a new field
// needs its starting value only there.
void ResetBQN5214ScreenState() { g_BQN5214State = {}; }

const ScreenProgram& BQN5214Program() {
    // Built on the first call; later calls return the same object.
    static const ScreenProgram program{.screens = g_BQN5214Screens,
                                       .screenCount = kBQN5214ScreenCount,
                                       .menu = BQN5214MainMenu,
                                       .port = &g_LcdPortBQN5214,
                                       .present = PresentLcdBQN5214,
                                       .writeDefaults = WriteBQN5214Defaults,
                                       .panelWidth = 480,
                                       .panelHeight = 320};
    return program;
}
