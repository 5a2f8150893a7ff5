/*
 * Supplies the one-screen program record that a driver runs, together with the function that puts
 * settings, temperature limits and readings into their starting state.
 */
#include "screens/fenn48/fenn48_program.h"

#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/fenn48/main_screen.h"

const SCREEN_FUNC g_Fenn48Screens[kFenn48ScreenCount] = {Fenn48MainScreen};

void WriteFenn48Defaults() {
    g_ScreenIndex = 0;
    g_LcdBrightness = 80;
    g_Language = 1;
    g_BeepOn = 1;
    g_ScreenOffMinutes = 0;
    g_HeatSpeed = 0;
    g_TempStep = 10;
    g_SleepDelay = 10;
    g_HibernateDelay = 10;
    FENN48_SETTINGS& s = g_Fenn48Settings;
    for (int i = 0; i < 2; ++i) {
        s.ironSetTemp[i] = 350;
        s.ironLock[i] = 0;
        FENN48_GUN_SETTINGS& gun = s.gun[i];
        gun.setTemp = 380;
        gun.air = 50;
        // The four presets step evenly: p = 0 to 3 gives 100, 200, 300 and 400 degrees, shared by
        // iron and gun, with gun air of 20, 30, 40 and 50.
        for (int p = 0; p < 4; ++p) {
            const auto temperature = static_cast<std::uint16_t>(100 * (p + 1));
            s.ironPresets[i][p] = temperature;
            gun.presets[p].temperature = temperature;
            gun.presets[p].air = static_cast<std::uint16_t>(20 + 10 * p);
        }
    }
    // The iron rings are scaled between these two limits and the layout prints them beside the
    // rings, so they must be set before the screen draws.
    g_MaxTemp = 500;
    g_MinTemp = 100;
    g_Readings.reset();
}

// The record is built on the first call and lives until the program ends, so callers may keep the
// reference.
const ScreenProgram& Fenn48Program() {
    static const ScreenProgram program{.screens = g_Fenn48Screens,
                                       .screenCount = kFenn48ScreenCount,
                                       .port = &g_LcdPortFenn48,
                                       .present = PresentLcdFenn48,
                                       .writeDefaults = WriteFenn48Defaults,
                                       .panelWidth = 854,
                                       .panelHeight = 480,
                                       .screenshotSwapFlag = 1};
    return program;
}
