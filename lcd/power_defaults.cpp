/*
 * Writes the start values of the shared settings, clears g_Readings and then fills the few arrays
 * that need other values than zero.
 */
#include "lcd/power_defaults.h"

#include <cstddef>
#include <cstdint>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"

namespace {

constexpr std::size_t kMemoryCount = 5;
constexpr std::uint16_t kHotAirRoomTemp = 20;

}  // namespace

void SetPowerDefaults() {
    g_Language = 1;
    g_SetVoltage = 12000;
    g_SetCurrent = 6000;
    g_ScreenOffMinutes = 0;
    g_BoxNumber = 9;
    g_SetTemp = 220;
    g_IronSetTemp = 220;
    g_ProtectCurrent = 100;
    g_MaxTemp = 450;
    g_MinTemp = 100;
    g_TempStep = 50;
    g_MeterScale = 0;
    g_MeterChannel = 0;
    g_BrannChannel = 0;

    // Has to run before the hot-air fill below: those curves are fields of g_Readings, and a later
    // reset would put them back to 0.
    g_Readings.reset();

    // Each memory takes two neighbouring slots. The five pairs run 3000/6000, 4000/5000,
    // 5000/4000, 6000/3000 and 7000/2000.
    for (std::size_t i = 0; i < kMemoryCount; ++i) {
        g_MemoryPairs[2 * i] = static_cast<std::uint16_t>(3000 + 1000 * i);
        g_MemoryPairs[2 * i + 1] = static_cast<std::uint16_t>(6000 - 1000 * i);
    }
    // The iron curves stay at the zero of the reset; the hot-air curves start at room temperature.
    for (auto& entry : g_HotAirTempCurve) entry = kHotAirRoomTemp;
    for (auto& entry : g_HotAirExtCurve) entry = kHotAirRoomTemp;
}
