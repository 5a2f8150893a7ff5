#include "screens/ossel/ossel_program.h"

#include "lcd/display_ports.h"
#include "lcd/shared_settings.h"
#include "screens/common/charger_gauge_shape.h"
#include "screens/common/needle_meter.h"
#include "screens/ossel/battery_screen.h"
#include "screens/ossel/charger_screen.h"
#include "screens/ossel/complex_panel.h"
#include "screens/ossel/complex_screen.h"
#include "screens/ossel/complex_trace.h"
#include "screens/ossel/config_layout.h"
#include "screens/ossel/config_screen.h"
#include "screens/ossel/digits_layout.h"
#include "screens/ossel/digits_screen.h"
#include "screens/ossel/main_menu.h"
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

const ScreenProgram& OsselProgram() {
    static const ScreenProgram program = [] {
        ScreenProgram p;
        p.screens = g_OsselScreens;
        p.screenCount = kOsselScreenCount;
        p.menu = OsselMainMenu;
        p.port = &g_LcdPortOssel;
        p.present = PresentLcdOssel;
        p.writeDefaults = WriteOsselDefaults;
        p.panelWidth = 480;
        p.panelHeight = 320;
        return p;
    }();
    return program;
}

void ResetOsselScreenState() {
    g_OsselMenuSelection = 0;
    g_OsselMenuBlink = 0;
    g_OsselConfigItem = 0;
    g_OsselDigitsView = 0;
    g_OsselComplexView = 0;
    g_OsselComplexPaused = 0;
    g_OsselComplexScroll = 0;
    g_OsselComplexWrite = 0;
    g_OsselComplexNeedle = kNeedleNone;
    g_OsselWelderField = 0;
    g_OsselWelderEditWindow = 0;
    g_OsselWelderMessage = 0xFFFF;
    g_OsselWavePaused = 0;
    g_OsselWaveScroll = 0;
    g_OsselWaveWrite = 0;
    g_OsselChargerPaused = 0;
    g_OsselChargerScroll = 0;
    g_OsselChargerWrite = 0;
    g_OsselCurrentNeedle = kChargerGaugeNone;
    g_OsselVoltageNeedle = kChargerGaugeNone;
}
