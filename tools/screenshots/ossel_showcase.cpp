#include "tools/screenshots/ossel_showcase.h"

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/ossel/main_menu.h"
#include "screens/ossel/ossel_screen_state.h"
#include "tools/screenshots/showcase_readings.h"

void ApplyOsselShowcaseState(std::uint8_t language) {
    EnterShowcaseScratchFolder("rvt-screenshots-ossel");
    g_Readings.reset();
    g_Language = language;
    g_SetVoltage = 12000;
    g_SetCurrent = 3000;
    g_OutputOn = 1;
    g_CcMode = 0;
    g_UsbProtectVoltage = 5500;
    g_KnobLock = 0;
    g_UpperKnobLock = 1;
    g_MeterScale = 3;
    g_MeterChannel = 0;
    g_BeepOn = 1;
    g_LcdBrightness = 80;
    g_ScreenOffMinutes = 5;
    g_ShortPeriod = 5;
    g_WeldPulse1Ms = 5;
    g_WeldPeriodMs = 100;
    g_WeldPulse2Ms = 20;
    ApplyShowcaseMeterReadings();
    ApplyShowcaseCountersAndClock();
    g_PdSeconds = 2400;
    g_PdCharge = 7'100'000;
    g_PdEnergy = 143'000'000;
    // The menu is drawn when its selected name blinks on, not off.
    g_OsselState.menuBlink = 1;
}

void AdvanceOsselShowcase(int tick) {
    AdvanceShowcaseMeterReadings(tick);
    // The needles read the currents the readouts beside them show, and the output holds its
    // set point, which the Shorter screen lowers to 5 V.
    g_MainNeedle = static_cast<std::uint16_t>(g_MeasCurrent);
    g_QcAux[1] = static_cast<std::uint16_t>(g_QcCurrent);
    g_PdNeedle = static_cast<std::uint16_t>(g_PdCurrent);
    g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage - 4);
}
