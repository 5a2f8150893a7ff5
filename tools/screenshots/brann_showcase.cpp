#include "tools/screenshots/brann_showcase.h"

#include <cmath>
#include <cstdint>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/main_menu.h"
#include "tools/screenshots/showcase_readings.h"

namespace {

// The box reports its readings every 100 ms, so the slow readouts drawn on a 500 ms tick and
// the needles drawn on every pass after it show the same report.
constexpr int kTicksPerReport = 5;

// Each output's needle follows its own current, and the voltages sit just under their set
// points, wherever a screen (the Shorter's forced 5 V) puts them.
void ReportReadings(int tick) {
    const double phase = tick * 0.04;
    g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage - 4);
    g_MeasCurrent = static_cast<std::uint32_t>(1500 + 600 * std::sin(phase));
    g_MainNeedle = static_cast<std::uint16_t>(g_MeasCurrent);
    g_CableVoltage = static_cast<std::uint16_t>(g_CableSetVoltage - 2);
    g_CableCurrent = static_cast<std::uint16_t>(800 + 200 * std::sin(phase));
    g_CableNeedle = g_CableCurrent;
    g_QcVoltage = 9012;
    g_QcCurrent = static_cast<std::uint16_t>(1500 + 400 * std::sin(phase));
    g_QcAux[1] = g_QcCurrent;
    g_PdVoltage = 20040;
    g_PdCurrent = static_cast<std::uint16_t>(3000 + 800 * std::sin(phase * 0.65));
    g_PdNeedle = g_PdCurrent;
}

}  // namespace

void ApplyBrannShowcaseState(std::uint8_t language) {
    EnterShowcaseScratchFolder("rvt-screenshots-brann");
    g_Readings.reset();
    g_Language = language;
    g_SetVoltage = 12000;
    g_SetCurrent = 3000;
    g_OutputOn = 1;
    g_CcMode = 0;
    g_CableSetVoltage = 5000;
    g_CableSetCurrent = 2000;
    g_CableOutputOn = 1;
    g_KnobLock = 0;
    g_BrannChannel = 0;
    g_MeterScale = 5;
    g_MeterChannel = 0;
    g_BeepOn = 1;
    g_LcdBrightness = 80;
    g_ScreenOffMinutes = 5;
    g_ShortPeriod = 5;
    g_BoxNumber = 1024;
    g_WelderVoltage = 4800;
    ReportReadings(0);
    ApplyShowcaseCountersAndClock();
    // The menu's last blink before the capture lights the selected name.
    g_BrannState.menuBlink = 1;
}

void AdvanceBrannShowcase(int tick) {
    if (tick % kTicksPerReport == 0) ReportReadings(tick);
}
