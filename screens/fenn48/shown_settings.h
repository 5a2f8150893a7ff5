#pragma once

#include <array>
#include <cstdint>

// The settings the main screen shows, as it last drew them: the set temperatures, the air,
// the locks and the selected channel's presets. A store may write any of them while the
// screen runs.
namespace fenn48 {

struct ShownSettings {
    std::array<std::uint16_t, 2> ironSetTemp{};
    std::array<std::uint8_t, 2> ironLock{};
    std::array<std::uint16_t, 2> gunSetTemp{};
    std::array<std::uint16_t, 2> air{};
    int channel = 0;
    std::array<std::uint16_t, 8> presets{};  // the iron's four, or the gun's temperature and air pairs
};

ShownSettings CurrentSettings();

// Draws again each setting that is not as `shown` has it, then takes the settings as they are.
void FollowSettings(ShownSettings& shown);

}  // namespace fenn48
