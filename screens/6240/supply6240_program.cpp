#include "screens/6240/supply6240_program.h"

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/6240/main_menu.h"
#include "screens/6240/screen_tables.h"
#include "screens/common/memory_defaults.h"

const ScreenProgram& Supply6240MirrorProgram() {
    static const ScreenProgram program = [] {
        ScreenProgram p;
        p.screens = g_Supply6240MirrorScreens;
        p.screenCount = kSupply6240MirrorScreenCount;
        p.menu = Supply6240MainMenu;
        p.port = &g_LcdPort6240;
        p.present = PresentLcd6240;
        p.panelWidth = 480;
        p.panelHeight = 320;
        return p;
    }();
    return program;
}

void WriteSupply6240PageDefaults() {
    g_ScreenIndex = 0;
    g_MeterScale = 0;
    g_SetVoltage = 5000;
    g_OutputOn = 1;
    g_BeepOn = 1;
    g_Language = 1;
    g_SetCurrent = 4000;
    g_MaxTemp = 500;
    g_MinTemp = 100;
    WriteMemoryPairDefaults();
}

const ScreenProgram& Supply6240PageProgram() {
    static const ScreenProgram program = [] {
        ScreenProgram p = Supply6240MirrorProgram();
        p.screens = g_Supply6240Screens;
        p.screenCount = kSupply6240ScreenCount;
        p.writeDefaults = WriteSupply6240PageDefaults;
        return p;
    }();
    return program;
}
