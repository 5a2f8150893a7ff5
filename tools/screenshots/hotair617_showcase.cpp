/*
 * Supplies the station's program with a longer screen list and fills the globals those screens
 * read. The apply function resets the readings and setup before setting its values, then draws the
 * curves for tick 0. Each later tick recomputes both curves in full, so a picture depends on the
 * tick alone and not on the ticks before it.
 */
#include "tools/screenshots/hotair617_showcase.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/hotair617/hotair617_program.h"
#include "screens/hotair617/set_screen.h"
#include "screens/hotair617/user_setup.h"

namespace {

const SCREEN_FUNC kScreens[] = {g_HotAir617Screens[0], g_HotAir617Screens[1], g_HotAir617Screens[2],
                                g_HotAir617Screens[3], g_HotAir617Screens[4], HotAir617UserSetup,
                                HotAir617SetScreen};

constexpr std::size_t kCurveLength = std::size(g_Readings.g_HotAirTempCurve);

// A heating curve sampled every 500 ms, newest first: the air near its set point, the
// external sensor lagging behind.
void FillCurves(int tick) {
    for (std::size_t i = 0; i < kCurveLength; ++i) {
        // Entry 0 is the newest, and 25 ticks move the curve on by one sample. At tick 0 the
        // oldest entry has t = 1, giving 81 degrees for the air and 30 for the sensor; they settle
        // around 350 and towards 120.
        const double t = (tick / 25.0) + static_cast<double>(kCurveLength - i);
        g_HotAirTempCurve[i] = static_cast<std::uint16_t>(350 - 300 * std::exp(-t / 10) + 3 * std::sin(t));
        g_HotAirExtCurve[i] = static_cast<std::uint16_t>(120 - 95 * std::exp(-t / 18));
    }
    // The readouts take the newest samples, so the numbers match the curves' ends.
    g_HotAirTemp = g_HotAirTempCurve[0];
    g_HotAirExtTemp = g_HotAirExtCurve[0];
}

}  // namespace

const ScreenProgram& HotAir617ShowcaseProgram() {
    static const ScreenProgram program = [] {
        ScreenProgram p = HotAir617Program();
        p.screens = kScreens;
        p.screenCount = std::size(kScreens);
        return p;
    }();
    return program;
}

void ApplyHotAir617ShowcaseState(std::uint8_t language) {
    g_Readings.reset();
    HotAir617ResetSetup();
    g_Language = language;
    g_LcdBrightness = 80;
    g_LcdSleepTime = 1;
    g_HotAirHoseSet = 0;
    g_HotAirTempLock = 0;
    g_HotAirAirLock = 1;
    g_HotAirRunState = 2;
    g_HotAirAcVoltage = 230;
    g_HotAirHeatLevel = 15;
    g_HotAirFanSpeed = 500;
    g_HotAirFanLevel = 50;
    g_HotAirRawInnTemp = 346;
    g_HotAirRawExtTemp = 118;
    g_HotAirRawAcVoltage = 228;
    g_HotAirSetScreenTemp = 96;
    g_ClockHour = 14;
    g_ClockMinute = 35;
    g_ClockSecond = 12;
    FillCurves(0);
}

void AdvanceHotAir617Showcase(int tick) { FillCurves(tick); }
