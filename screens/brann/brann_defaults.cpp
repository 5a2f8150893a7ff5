/*
 * Fills the shared settings; the power defaults are written first, so the values assigned after
 * them stand whatever that call sets.
 */
#include "screens/brann/brann_defaults.h"

#include "lcd/power_defaults.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"

namespace {

constexpr std::uint16_t kDigitsScreen = 1;

}  // namespace

void WriteBrannDefaults() {
    SetPowerDefaults();
    g_ScreenIndex = kDigitsScreen;
    g_Language = 1;
    g_MaxTemp = 500;
    g_MinTemp = 100;
    g_WeldPulse1Ms = 10;
    g_WeldPeriodMs = 100;
    g_WeldPulse2Ms = 10;
}
