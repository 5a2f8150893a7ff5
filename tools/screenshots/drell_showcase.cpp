/*
 * Fills the shared settings, readings and sample histories that the screens draw from, then moves
 * the currents tick by tick. The apply function must run first: the advance function changes only
 * some currents and adds to the histories, taking the QC voltage as it was left. Both get the
 * output current from one sine, so the trace and the reading agree.
 */
#include "tools/screenshots/drell_showcase.h"

#include <cmath>

#include "lcd/sample_history.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "tools/screenshots/showcase_readings.h"

namespace {

constexpr int kHistorySamples = 800;

// Sample n of the output's swing: the history holds 0 .. kHistorySamples - 1 and tick t of
// the screen goes on from there, so the trace runs on without a jump.
std::uint32_t OutputMicroamps(int n) { return static_cast<std::uint32_t>(150000 + 60000 * std::sin(n * 0.2)); }

// Tick 0 is the last preloaded sample, 799, and tick 1 is 800, the first new one.
int LiveSample(int tick) { return kHistorySamples - 1 + tick; }

}  // namespace

void ApplyDrellShowcaseState(std::uint8_t language) {
    EnterShowcaseScratchFolder("rvt-screenshots-drell");
    g_Readings.reset();
    g_Language = language;
    ApplyShowcaseSetPoints();
    g_SetCurrent = 3000;
    g_ProtectVoltage = 8000;
    g_OutputOn = 1;
    g_BeepOn = 1;
    g_MeterScale = 2;
    g_TesterMode = 1;
    g_TesterFunction = 1;
    g_TesterValue = 4700;
    g_MeasVoltage = 11996;
    g_MeasCurrent = OutputMicroamps(LiveSample(0));
    g_QcVoltage = 9012;
    g_QcCurrent = 1523;
    g_Pd1Voltage = 20040;
    g_Pd1Current = 2987;
    g_Pd2Voltage = 5020;
    g_Pd2Current = 812;
    ApplyShowcaseCountersAndClock();
    // The PD ports charging as long as their currents say.
    g_Pd1Seconds = 540;
    // Charge is seconds times mA, and energy that times volts: 540 x 3000 = 1'620'000, and x 20 =
    // 32'400'000. The second port uses 2400 x 812, and its energy 2400 x 4076 mW.
    g_Pd1Charge = 1'620'000;
    g_Pd1Energy = 32'400'000;
    g_Pd2Seconds = 2400;
    g_Pd2Charge = 1'948'800;
    g_Pd2Energy = 9'782'400;
    // Pushes oldest first, so the last output sample equals the g_MeasCurrent set above.
    for (int i = 0; i < kHistorySamples; ++i) {
        PushSample(12000, OutputMicroamps(i));
        PushAuxSample(0, 9000, static_cast<std::uint16_t>(1500 + 500 * std::sin(i * 0.05)));
        PushAuxSample(1, 20000, static_cast<std::uint16_t>(3000 + 800 * std::sin(i * 0.04)));
        PushAuxSample(2, 5000, static_cast<std::uint16_t>(800 + 300 * std::sin(i * 0.07)));
    }
}

void AdvanceDrellShowcase(int tick) {
    g_MeasCurrent = OutputMicroamps(LiveSample(tick));
    PushSample(12000, g_MeasCurrent);
    g_QcCurrent = static_cast<std::uint16_t>(1500 + 400 * std::sin(tick * 0.2));
    g_Pd1Current = static_cast<std::uint16_t>(3000 + 800 * std::sin(tick * 0.13));
    PushAuxSample(0, g_QcVoltage, g_QcCurrent);
}
