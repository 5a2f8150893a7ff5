/*
 * Sets up a 6240 from the shared set points and counters plus its own port readings, then moves
 * only the output current from tick to tick.
 */
#include "tools/screenshots/supply6240_showcase.h"

#include <cmath>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "tools/screenshots/showcase_readings.h"

void ApplySupply6240ShowcaseState(std::uint8_t language) {
    g_Readings.reset();
    g_Language = language;
    ApplyShowcaseSetPoints();
    g_OutputOn = 1;
    g_MeterScale = 4;
    g_PowerMode = 0;
    g_BeepOn = 1;
    g_ChargerChannel = 1;
    g_MenuSelection = 2;
    g_MeasVoltage = 11996;
    // The shared meter readings are not used here because their 1523 would mean 0.1523 A on this
    // scale.
    g_MeasCurrent = 15234;  // 1.5234 A
    g_QcVoltage = 9012;
    g_QcCurrent = 1523;
    g_Pd1Voltage = 20040;
    g_Pd1Current = 2987;
    g_Pd2Voltage = 5021;
    g_Pd2Current = 812;
    g_TIndicator[0] = 1;
    g_TIndicator[1] = 1;
    ApplyShowcaseCountersAndClock();
    g_Pd1Seconds = 2400;
    g_Pd1Charge = 7'100'000;
    g_Pd1Energy = 143'000'000;
    g_Pd2Seconds = 600;
    g_Pd2Charge = 480'000;
    g_Pd2Energy = 2'400'000;
}

// The current swings between 12734 and 17734, about 1.27 A to 1.77 A, and tick 0 gives the applied
// 15234, so the movement starts without a jump.
void AdvanceSupply6240Showcase(int tick) {
    const double wave = std::sin(tick * 0.2);
    g_MeasCurrent = static_cast<std::uint32_t>(15234 + 2500 * wave);
}
