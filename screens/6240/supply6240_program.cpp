/*
 * Describes the 6240 program to the screen driver in two variants, for the mirror window and for
 * the page, and holds the page's starting settings and the reset of what the screens remember.
 * Both variants come from one builder, so panel size, port and menu cannot drift apart.
 */
#include "screens/6240/supply6240_program.h"

#include <cstddef>

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/6240/charger_screen.h"
#include "screens/6240/config_screen.h"
#include "screens/6240/main_menu.h"
#include "screens/6240/screen_tables.h"
#include "screens/6240/wave_screen.h"
#include "screens/common/memory_defaults.h"

namespace {

// The mirror and the page run the same panel; they differ in their screens and defaults.
constexpr ScreenProgram Supply6240Program(const SCREEN_FUNC* screens, std::size_t screenCount,
                                          void (*writeDefaults)()) {
    // The menu is named apart from the screen table because the page's table has no entry for it.
    return {.screens = screens,
            .screenCount = screenCount,
            .menu = Supply6240MainMenu,
            .port = &g_LcdPort6240,
            .present = PresentLcd6240,
            .writeDefaults = writeDefaults,
            .panelWidth = 480,
            .panelHeight = 320};
}

}  // namespace

const ScreenProgram& Supply6240MirrorProgram() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const ScreenProgram program =
        Supply6240Program(g_Supply6240MirrorScreens, kSupply6240MirrorScreenCount, nullptr);
    return program;
}

void WriteSupply6240PageDefaults() {
    g_ScreenIndex = 0;
    g_MeterScale = 0;
    // Set points are in thousandths: 5000 is 5 V, and 4000 below is 4 A.
    g_SetVoltage = 5000;
    g_OutputOn = 1;
    g_BeepOn = 1;
    // Languages count from 0 in the order of the text table, so 1 is Chinese.
    g_Language = 1;
    g_SetCurrent = 4000;
    g_MaxTemp = 500;
    g_MinTemp = 100;
    WriteMemoryPairDefaults();
}

const ScreenProgram& Supply6240PageProgram() {
    static const ScreenProgram program =
        Supply6240Program(g_Supply6240Screens, kSupply6240ScreenCount, WriteSupply6240PageDefaults);
    return program;
}

void ResetSupply6240ScreenState() {
    ResetSupply6240WaveVisit();
    Supply6240ResetChargerScreen();
    g_Supply6240ConfigItem = 0;
}
