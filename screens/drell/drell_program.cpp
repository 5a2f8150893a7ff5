/*
 * Ties the Drell screens, menu, display port and default settings into one ScreenProgram for the
 * code that drives screens. The program object points at the screen table and at
 * WriteDrellDefaults, and ResetDrellScreenState separately clears what the screens remember.
 */
#include "screens/drell/drell_program.h"

#include "lcd/display_ports.h"
#include "lcd/power_defaults.h"
#include "lcd/sample_history.h"
#include "lcd/shared_settings.h"
#include "lcd/simulation_tick.h"
#include "screens/drell/charger_test_screen.h"
#include "screens/drell/config_items.h"
#include "screens/drell/config_screen.h"
#include "screens/drell/digital_screen.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/main_menu.h"
#include "screens/drell/multimeter_screen.h"
#include "screens/drell/needle_meter_screen.h"
#include "screens/drell/needle_picture.h"
#include "screens/drell/needle_wave_screen.h"
#include "screens/drell/wattmeter_screen.h"
#include "screens/drell/wave_osc_screen.h"

// The order is fixed by the main menu, which stores and returns its tile number as the screen
// index. Entry 4 has to remain the MultiMeter, since kMultiMeterScreen names it by that number.
const SCREEN_FUNC g_DrellScreens[kDrellScreenCount] = {
    DrellNeedleWaveScreen,  DrellDigitalScreen,    DrellWaveScreen,        DrellNeedleMeterScreen,
    DrellMultiMeterScreen, DrellWattMeterScreen, DrellChargerTestScreen, DrellConfigScreen,
};

namespace {

constexpr std::uint16_t kMultiMeterScreen = 4;
constexpr int kMemories = 4;

void WriteDrellDefaults() {
    // Comes first, so that the Drell values below win wherever both set the same variable.
    SetPowerDefaults();
    g_ScreenIndex = kMultiMeterScreen;
    g_Language = 1;
    g_MeterScale = 2;
    g_OutputOn = 1;
    g_ProtectVoltage = 8400;
    g_DrellCurrentMode = 0;
    g_SubMode = 0;
    g_bRandomSamples = 1;
    g_MaxTemp = 500;
    g_MinTemp = 100;
    for (int m = 0; m < kMemories; ++m) {
        // The memories rise in steps of 1000: memory 0 gets 1000 and memory 3 gets 4000, for
        // voltage and current alike.
        g_MemoryVolt[m] = static_cast<std::uint16_t>(1000 * (m + 1));
        g_MemoryCurr[m] = static_cast<std::uint16_t>(1000 * (m + 1));
    }
    ResetSampleHistory(10, 10);
}

}  // namespace

const ScreenProgram& DrellProgram() {
    // Built on the first call and kept until the process ends, so callers may hold on to the
    // reference.
    static const ScreenProgram program{.screens = g_DrellScreens,
                                       .screenCount = kDrellScreenCount,
                                       .menu = DrellMainMenu,
                                       .port = &g_LcdPortDrell,
                                       .present = PresentLcdDrell,
                                       .writeDefaults = WriteDrellDefaults,
                                       .panelWidth = 800,
                                       .panelHeight = 480,
                                       .screenshotSwapFlag = 1,
                                       .secondLayer = true};
    return program;
}

void ResetDrellScreenState() {
    // A fresh object brings back the member defaults, including the menu selection and both
    // charging counters.
    g_DrellState = {};
    // A picture read from a folder, not a value: let go, and the folder forgotten.
    DrellResetNeedlePicture();
}
