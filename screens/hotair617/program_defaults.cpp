/*
 * Puts the shared settings back to a fixed starting state, replacing whatever they held, with the
 * presets copied from a constant table.
 */
#include "screens/hotair617/program_defaults.h"

#include <cstddef>
#include <cstdint>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/hotair617/presets.h"

namespace {

struct PresetDefault {
    std::int32_t temperature;
    std::int32_t air;
};

// One entry per preset in order: the first puts 250 in g_HotAirPresets[0] and 50 in
// g_HotAirPresets[1].
constexpr PresetDefault kPresetDefaults[kHotAirPresetCount] = {{250, 50}, {300, 30}, {350, 20}};

}  // namespace

void HotAir617WriteDefaults() {
    g_BeepOn = 1;
    g_HotAirSetTemp = 350;
    g_HotAirSetAir = 50;
    g_Language = 1;
    g_CableTextBack = 0;
    g_ScreenIndex = 0;
    for (std::size_t i = 0; i < kHotAirPresetCount; ++i) {
        HotAirPresetTemp(i) = kPresetDefaults[i].temperature;
        HotAirPresetAir(i) = kPresetDefaults[i].air;
    }
    g_HotAirStatusMark = 0;
}
