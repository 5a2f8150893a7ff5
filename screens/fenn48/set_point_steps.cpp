#include "screens/fenn48/set_point_steps.h"

#include <algorithm>

#include "lcd/shared_settings.h"
#include "platform/sleep.h"
#include "screens/common/screen_pass.h"
#include "screens/fenn48/gun_widgets.h"
#include "screens/fenn48/iron_widgets.h"

namespace fenn48 {

namespace {

constexpr int kStep = 5;
constexpr std::uint16_t kGunLowest = 50;
constexpr std::uint16_t kGunHighest = 550;
constexpr std::uint16_t kAirHighest = 100;

// The value one step up or down when it is inside its limits; false at the limit. A value
// less than a step from its limit lands on it, so it never passes the limit nor wraps.
bool Step(SharedValue<std::uint16_t>& value, bool up, std::uint16_t lowest, std::uint16_t highest) {
    const int v = value;
    if (up ? v >= highest : v <= lowest) return false;
    value = static_cast<std::uint16_t>(up ? std::min(v + kStep, int{highest}) : std::max(v - kStep, int{lowest}));
    return true;
}

}  // namespace

void IronSetStep(int iron, bool up, bool limitBeep) {
    if (g_Fenn48Settings.ironLock[iron] != 0) KeyBeep();
    if (Step(g_Fenn48Settings.ironSetTemp[iron], up, g_MinTemp, g_MaxTemp)) {
        Fenn48DrawIronSetTemp(iron);
    } else if (limitBeep) {
        KeyBeep();
    }
}

void GunSetStep(int gun, bool up) {
    if (Step(g_Fenn48Settings.gun[gun].setTemp, up, kGunLowest, kGunHighest)) {
        Fenn48DrawGunSetTemp(gun);
    } else {
        KeyBeep();
    }
}

void AirStep(int gun, bool up) {
    SharedValue<std::uint16_t>& air = g_Fenn48Settings.gun[gun].air;
    // Down only while a whole step is left: the air reaches 0 from 5, and 1 to 4 stay.
    if ((!up && air < kStep) || !Step(air, up, 0, kAirHighest)) {
        KeyBeep();
        return;
    }
    Fenn48DrawAirGauge(gun);
    if (air != 0) platform::sleepMs(air);
}

}  // namespace fenn48
