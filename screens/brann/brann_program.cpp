#include "screens/brann/brann_program.h"

#include "lcd/display_ports.h"
#include "screens/brann/battery_curve.h"
#include "screens/brann/battery_screen.h"
#include "screens/brann/brann_defaults.h"
#include "screens/brann/charger_screen.h"
#include "screens/brann/complex_screen.h"
#include "screens/brann/config_screen.h"
#include "screens/brann/digits_screen.h"
#include "screens/brann/main_menu.h"
#include "screens/brann/output_screen.h"
#include "screens/brann/shorter_screen.h"
#include "screens/brann/welder_screen.h"

const SCREEN_FUNC g_BrannScreens[kBrannScreenCount] = {
    BrannComplexScreen, BrannDigitsScreen,  BrannPowerScreen, BrannShorterScreen, BrannCableScreen,
    BrannBatteryScreen, BrannQcScreen,      BrannPdScreen,    BrannWelderScreen,  BrannConfigScreen,
};

const ScreenProgram& BrannProgram() {
    static const ScreenProgram program = [] {
        ScreenProgram p;
        p.screens = g_BrannScreens;
        p.screenCount = kBrannScreenCount;
        p.menu = BrannMainMenu;
        p.port = &g_LcdPortBrann;
        p.present = PresentLcdBrann;
        p.writeDefaults = WriteBrannDefaults;
        p.panelWidth = 320;
        p.panelHeight = 240;
        return p;
    }();
    return program;
}

void ResetBrannScreenState() {
    g_BrannMenuSelection = 0;
    g_BrannMenuBlink = 0;
    g_BrannComplexMode = 0;
    g_BrannComplexNeedle = 100;
    g_BrannOutputTarget = 0;
    g_BrannPowerNeedle = 100;
    g_BrannCableNeedle = 100;
    g_BrannShorterField = 0;
    g_BrannBatteryChannel = 0;
    g_BrannBatteryCurve.fill(0);
    g_BrannBatteryWrite = 0;
    g_BrannBatteryPaused = 0;
    g_BrannBatteryScroll = 0;
    g_BrannChargerNeedle = 100;
    g_BrannWelderField = 0;
    g_BrannWelderMessage = 0xFFFF;
    g_BrannConfigWalk = {};
}
