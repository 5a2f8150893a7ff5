#pragma once

#include <array>
#include <cstdint>

#include "screens/hotair617/main_keys.h"
#include "screens/hotair617/presets.h"

// The settings a main screen shows, as it last drew them: the set temperature and air, the
// presets and the locks. A store or the gun may write any of them while a screen runs.
struct HotAir617ShownSettings {
    std::int32_t setTemp = 0;
    std::int32_t air = 0;
    std::array<std::int32_t, 2 * kHotAirPresetCount> presets{};
    std::int32_t tempLock = 0;
    std::int32_t airLock = 0;
};

HotAir617ShownSettings HotAir617CurrentSettings();

// Draws again, through the screen's own readouts, each setting that is not as `shown` has it,
// then takes the settings as they are now.
void FollowHotAir617Settings(HotAir617ShownSettings& shown, const HotAir617MainKeyScreen& screen);
