#include "tools/screenshots/brann_showcase.h"

#include <cmath>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "tools/screenshots/showcase_readings.h"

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
    ApplyShowcaseMeterReadings();
    g_CableVoltage = 4998;
    g_CableCurrent = 812;
    g_CableNeedle = 812;
    ApplyShowcaseCountersAndClock();
}

void AdvanceBrannShowcase(int tick) {
    AdvanceShowcaseMeterReadings(tick);
    g_CableCurrent = static_cast<std::uint16_t>(800 + 200 * std::sin(tick * 0.2));
}
