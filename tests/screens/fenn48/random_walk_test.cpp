// Random device changes and keys through the four-channel station's main screen, then the last
// frame against a fresh draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/fenn48/fenn48_program.h"
#include "screens/fenn48/key_codes.h"
#include "screens/fenn48/layout.h"
#include "tests/support/random_screen_walk.h"
#include "tools/screenshots/fenn48_showcase.h"

namespace {

using namespace fenn48;
using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteShared;

FENN48_READINGS& Device() { return g_Fenn48Readings; }
FENN48_SETTINGS& Settings() { return g_Fenn48Settings; }

// Where the texts change length or place: two, three and four digits, the arc's limits.
constexpr std::uint32_t kIronTempEdges[] = {0, 9, 10, 99, 100, 500, 999, 1000, 9999};
constexpr std::uint32_t kGunTempEdges[] = {0, 9, 10, 49, 50, 99, 100, 550, 999, 1000, 9999};
constexpr std::uint32_t kSetTempEdges[] = {50, 99, 100, 500, 550};
constexpr std::uint32_t kAirEdges[] = {0, 5, 9, 10, 95, 99, 100};
constexpr std::uint32_t kPresetEdges[] = {0, 9, 10, 99, 100, 999, 1000};
// The ring's lower limit stands further right with two digits; under a step (5) a set point
// stepping down reaches it from less than a step above.
constexpr std::uint32_t kMinTempEdges[] = {0, 4, 5, 9, 10, 99, 100};
constexpr std::uint32_t kMaxTempEdges[] = {300, 999};

// The device raises a channel's changed flag with a new picture, as the station's code does.
template <int channel>
void Changed() { Device().changed[channel] = 1; }
template <int iron>
void WriteHandle(std::uint32_t v) { Device().handleType[iron] = static_cast<std::uint16_t>(v); Changed<iron>(); }
template <int iron>
void WriteIronMark(std::uint32_t v) { Device().ironMark[iron] = static_cast<std::uint16_t>(v); Changed<iron>(); }
template <int gun>
void WriteGunMark(std::uint32_t v) { Device().gunMark[gun] = static_cast<std::uint16_t>(v); Changed<kCha + gun>(); }
template <int channel>
void WriteChanged(std::uint32_t v) { Device().changed[channel] = static_cast<std::uint16_t>(v); }
template <int iron>
void WriteWork(std::uint32_t v) { Device().ironWork[iron] = static_cast<std::uint16_t>(v); }
template <int iron>
void WriteTempState(std::uint32_t v) { Device().tempState[iron] = static_cast<std::uint16_t>(v); }
template <int gun>
void WriteGunActual(std::uint32_t v) { Device().gunActual[gun] = v; }
template <int iron>
void WriteIronActual(std::uint32_t v) { Device().ironActual[iron] = static_cast<std::int32_t>(v); }
void WriteKnobMode(std::uint32_t v) { Device().gunBKnobMode = static_cast<std::int32_t>(v); }

template <int iron>
void WriteIronSet(std::uint32_t v) { Settings().ironSetTemp[iron] = static_cast<std::uint16_t>(v); }
template <int iron>
void WriteLock(std::uint32_t v) { Settings().ironLock[iron] = static_cast<std::uint8_t>(v); }
template <int iron, int preset>
void WriteIronPreset(std::uint32_t v) { Settings().ironPresets[iron][preset] = static_cast<std::uint16_t>(v); }
template <int gun>
void WriteGunSet(std::uint32_t v) { Settings().gun[gun].setTemp = static_cast<std::uint16_t>(v); }
template <int gun>
void WriteAir(std::uint32_t v) { Settings().gun[gun].air = static_cast<std::uint16_t>(v); }
template <int gun, int preset>
void WriteGunPresetTemp(std::uint32_t v) {
    Settings().gun[gun].presets[preset].temperature = static_cast<std::uint16_t>(v);
}
template <int gun, int preset>
void WriteGunPresetAir(std::uint32_t v) { Settings().gun[gun].presets[preset].air = static_cast<std::uint16_t>(v); }
void WriteChannel(std::uint32_t v) { g_Fenn48Channel = static_cast<std::int32_t>(v); }

// An iron's set temperature a few degrees about a limit, where a step lands on the limit.
template <int iron>
void WriteIronSetNearLowest(std::uint32_t v) {
    Settings().ironSetTemp[iron] = static_cast<std::uint16_t>(std::max(0, int{g_MinTemp} + static_cast<int>(v) - 6));
}
// Kept to three digits, as the set temperature's field holds no more.
template <int iron>
void WriteIronSetNearHighest(std::uint32_t v) {
    Settings().ironSetTemp[iron] = static_cast<std::uint16_t>(std::min(999, int{g_MaxTemp} + static_cast<int>(v) - 6));
}

// What the station's own measurement code writes while the screen runs, and the settings a
// store may write meanwhile.
constexpr WalkValue kValues[] = {
    {"CH1 work", WriteWork<0>, 0, 1},
    {"CH2 work", WriteWork<1>, 0, 1},
    {"CH1 changed", WriteChanged<0>, 0, 1},
    {"CH2 changed", WriteChanged<1>, 0, 1},
    {"CHA changed", WriteChanged<2>, 0, 1},
    {"CHB changed", WriteChanged<3>, 0, 1},
    {"CH1 handle type", WriteHandle<0>, 0, 3},
    {"CH2 handle type", WriteHandle<1>, 0, 3},
    {"CH1 mark", WriteIronMark<0>, 0, 1},
    {"CH2 mark", WriteIronMark<1>, 0, 1},
    {"CHA mark", WriteGunMark<0>, 0, 1},
    {"CHB mark", WriteGunMark<1>, 0, 1},
    {"CH1 temperature state", WriteTempState<0>, 0, 3},
    {"CH2 temperature state", WriteTempState<1>, 0, 3},
    {"gun B knob mode", WriteKnobMode, 0, 1},
    {"CHA actual", WriteGunActual<0>, 0, 600, kGunTempEdges},
    {"CHB actual", WriteGunActual<1>, 0, 600, kGunTempEdges},
    {"CH1 actual", WriteIronActual<0>, 0, 600, kIronTempEdges},
    {"CH2 actual", WriteIronActual<1>, 0, 600, kIronTempEdges},
    {"CH1 set", WriteIronSet<0>, 100, 500, kSetTempEdges, false},
    {"CH2 set", WriteIronSet<1>, 100, 500, kSetTempEdges, false},
    {"CH1 set near g_MinTemp", WriteIronSetNearLowest<0>, 0, 12, {}, false},
    {"CH2 set near g_MaxTemp", WriteIronSetNearHighest<1>, 0, 12, {}, false},
    {"CH1 lock", WriteLock<0>, 0, 1, {}, false},
    {"CH2 lock", WriteLock<1>, 0, 1, {}, false},
    {"CH1 preset 1", WriteIronPreset<0, 0>, 0, 500, kPresetEdges, false},
    {"CH1 preset 4", WriteIronPreset<0, 3>, 0, 500, kPresetEdges, false},
    {"CH2 preset 2", WriteIronPreset<1, 1>, 0, 500, kPresetEdges, false},
    {"CHA set", WriteGunSet<0>, 50, 550, kSetTempEdges, false},
    {"CHB set", WriteGunSet<1>, 50, 550, kSetTempEdges, false},
    {"CHA air", WriteAir<0>, 0, 100, kAirEdges, false},
    {"CHB air", WriteAir<1>, 0, 100, kAirEdges, false},
    {"CHA preset 1 temperature", WriteGunPresetTemp<0, 0>, 0, 550, kPresetEdges, false},
    {"CHA preset 3 air", WriteGunPresetAir<0, 2>, 0, 100, kAirEdges, false},
    {"CHB preset 4 temperature", WriteGunPresetTemp<1, 3>, 0, 550, kPresetEdges, false},
    {"CHB preset 2 air", WriteGunPresetAir<1, 1>, 0, 100, kAirEdges, false},
};

// The limits the driver writes once, kept apart as the ring needs: the scale under the rings
// is drawn with the layout only. The channel is the screen's own.
constexpr WalkValue kStartValues[] = {
    {"g_MinTemp", WriteShared<g_MinTemp>, 0, 200, kMinTempEdges, false},
    {"g_MaxTemp", WriteShared<g_MaxTemp>, 301, 998, kMaxTempEdges, false},
    {"g_Fenn48Channel", WriteChannel, 0, 3, {}, false},
};

constexpr std::uint8_t kKeys[] = {
    KEY_F1,           KEY_F1_HOLD,       KEY_F2,          KEY_F2_HOLD,       KEY_F3,         KEY_F3_HOLD,
    KEY_F4,           KEY_F4_HOLD,       KEY_F5,          KEY_F5_HOLD,       KEY_F6,         KEY_F6_HOLD,
    kKeySelectChb,    kKeySelectChbHold, kKeySelectCha,   kKeySelectChaHold, kKeySelectCh2,  kKeySelectCh2Hold,
    kKeySelectCh1,    kKeySelectCh1Hold, KEY_KNOB1_RIGHT, KEY_KNOB1_LEFT,    KEY_KNOB1_PUSH, KEY_KNOB1_HOLD,
    KEY_KNOB2_RIGHT,  KEY_KNOB2_LEFT,    KEY_KNOB2_PUSH,  KEY_KNOB2_HOLD,    KEY_BACK,       kKeyStandbyEnd,
    kKeyLeave,        kKeyCh1Up,         kKeyCh1Down,     kKeyCh2Up,         kKeyCh2Down,    kKeyGunBMode,
    kKeyGunBUp,       kKeyGunBDown,
};

bool GunABlows() { return Settings().gun[0].air != 0; }
bool GunBBlows() { return Settings().gun[1].air != 0; }

constexpr WalkMask kMasks[] = {
    {"gun A's fan turns while it blows", testing_support::kAnyScreen, 736, 62, 64, 64, GunABlows},
    {"gun B's fan turns while it blows", testing_support::kAnyScreen, 736, 264, 64, 64, GunBBlows},
};

TEST(Fenn48RandomWalk, TheMainScreenEqualsAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "fenn48",
        .program = Fenn48Program,
        .applyState = ApplyFenn48ShowcaseState,
        .languageCount = 2,
        .values = kValues,
        .startValues = kStartValues,
        .keys = kKeys,
        .masks = kMasks,
        .walkTicks = 2000,
        .changePerCent = 100,
        .keyPerCent = 12,
        // One screen to start from: fifty long walks take about four seconds.
        .ciSeeds = 50,
    });
}

}  // namespace
