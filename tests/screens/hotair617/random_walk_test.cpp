// Random readings and keys through every hot-air screen and its user setup, then the last
// frame against a fresh draw.
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/hotair617/hotair617_program.h"
#include "screens/hotair617/key_codes.h"
#include "tests/support/random_screen_walk.h"
#include "tools/screenshots/hotair617_showcase.h"

namespace {

using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteReading;
using testing_support::WriteShared;
using R = SharedReadings;

// Where the temperature readouts change width, centring or colour: one and two digits, three,
// past the field, the dial's top and the curve's.
constexpr std::uint32_t kTempEdges[] = {0, 9, 10, 99, 100, 500, 550, 999, 1000};
// The set point's: the knob's limits, the hot margin of 20 above a reading, and "---" past 500.
constexpr std::uint32_t kSetTempEdges[] = {50, 80, 99, 100, 480, 500, 999};
// The air readouts' digit counts and the simple screen's places (8, 9, 98, 99).
constexpr std::uint32_t kAirEdges[] = {0, 5, 8, 9, 10, 98, 99, 100};
// 1/125 m/s: 9.99 to 10.0, 99.9 to 100 m/s.
constexpr std::uint32_t kFanSpeedEdges[] = {0, 1249, 1250, 12493, 12494};
constexpr std::uint32_t kFanLevelEdges[] = {0, 19, 20, 39, 40, 59, 60, 79, 80, 100};
// Mains: two, three and four digits, and as the signed reading: -1, -99, -100.
constexpr std::uint32_t kMainsEdges[] = {0, 99, 100, 230, 999, 1000, 0xFFFF, 0xFF9D, 0xFF9C};
// Heater level: "----" below 1 W of mains power, "1000" at 749997, 999 W past three digits.
constexpr std::uint32_t kHeatEdges[] = {0, 1, 15, 32, 33, 99, 100};
// The raw and adjusted values of the factory adjust, s16 as the device sends them.
constexpr std::uint32_t kRawEdges[] = {0, 9, 10, 99, 100, 999, 1000, 0xFF9D, 0xFF9C, 0x8000};

void WriteRunState(std::uint32_t v) { g_HotAirRunState = static_cast<std::int32_t>(v); }
void WritePresetTemp(std::size_t preset, std::uint32_t v) {
    g_HotAirPresets[2 * preset] = static_cast<std::int32_t>(v);
}
void WritePresetAir(std::size_t preset, std::uint32_t v) {
    g_HotAirPresets[2 * preset + 1] = static_cast<std::int32_t>(v);
}
void WriteM1Temp(std::uint32_t v) { WritePresetTemp(0, v); }
void WriteM2Temp(std::uint32_t v) { WritePresetTemp(1, v); }
void WriteM3Temp(std::uint32_t v) { WritePresetTemp(2, v); }
void WriteM1Air(std::uint32_t v) { WritePresetAir(0, v); }
void WriteM2Air(std::uint32_t v) { WritePresetAir(1, v); }
void WriteM3Air(std::uint32_t v) { WritePresetAir(2, v); }

// What the gun sends while a screen runs, and the PC's clock.
constexpr WalkValue kValues[] = {
    {"g_HotAirTemp", WriteReading<&R::g_HotAirTemp>, 0, 600, kTempEdges},
    {"g_HotAirExtTemp", WriteReading<&R::g_HotAirExtTemp>, 0, 600, kTempEdges},
    {"g_HotAirAcVoltage", WriteReading<&R::g_HotAirAcVoltage>, 0, 300, kMainsEdges},
    {"g_HotAirHeatLevel", WriteReading<&R::g_HotAirHeatLevel>, 0, 100, kHeatEdges},
    {"g_HotAirFanSpeed", WriteReading<&R::g_HotAirFanSpeed>, 0, 2500, kFanSpeedEdges},
    {"g_HotAirFanLevel", WriteReading<&R::g_HotAirFanLevel>, 0, 100, kFanLevelEdges},
    {"g_HotAirSensorFault", WriteReading<&R::g_HotAirSensorFault>, 0, 1},
    {"g_HotAirNoExtSensor", WriteReading<&R::g_HotAirNoExtSensor>, 0, 1},
    {"g_HotAirStatusMark", WriteReading<&R::g_HotAirStatusMark>, 0, 1},
    {"g_HotAirRunState", WriteRunState, 0, 3, {}, false},
    {"g_HotAirRawInnTemp", WriteReading<&R::g_HotAirRawInnTemp>, 0, 600, kRawEdges},
    {"g_HotAirRawExtTemp", WriteReading<&R::g_HotAirRawExtTemp>, 0, 600, kRawEdges},
    {"g_HotAirRawAcVoltage", WriteReading<&R::g_HotAirRawAcVoltage>, 0, 300, kRawEdges},
    {"g_ClockHour", WriteShared<g_ClockHour>, 0, 23, {}, false},
    {"g_ClockMinute", WriteShared<g_ClockMinute>, 0, 59, {}, false},
    {"g_ClockSecond", WriteShared<g_ClockSecond>, 0, 59, {}, false},
};

// Settings that only the program's own keys change, as a store may hold them.
constexpr WalkValue kStartValues[] = {
    {"g_HotAirSetTemp", WriteShared<g_HotAirSetTemp>, 50, 500, kSetTempEdges},
    {"g_HotAirSetAir", WriteShared<g_HotAirSetAir>, 0, 100, kAirEdges},
    {"M1 temperature", WriteM1Temp, 50, 500, kSetTempEdges},
    {"M2 temperature", WriteM2Temp, 50, 500, kSetTempEdges},
    {"M3 temperature", WriteM3Temp, 50, 500, kSetTempEdges},
    {"M1 air", WriteM1Air, 0, 100, kAirEdges},
    {"M2 air", WriteM2Air, 0, 100, kAirEdges},
    {"M3 air", WriteM3Air, 0, 100, kAirEdges},
    {"g_HotAirTempLock", WriteShared<g_HotAirTempLock>, 0, 1, {}, false},
    {"g_HotAirAirLock", WriteShared<g_HotAirAirLock>, 0, 1, {}, false},
    {"g_BeepOn", WriteShared<g_BeepOn>, 0, 1, {}, false},
    {"g_LcdBrightness", WriteShared<g_LcdBrightness>, 20, 100},
    {"g_LcdSleepTime", WriteShared<g_LcdSleepTime>, 0, 3},
    {"g_HotAirHoseSet", WriteShared<g_HotAirHoseSet>, 0, 1, {}, false},
};

constexpr std::uint8_t kKeys[] = {
    KEY_F1,          KEY_F1_HOLD,     KEY_F2,         KEY_F2_HOLD,        KEY_F3,           KEY_F3_HOLD,
    KEY_F4,          KEY_F4_HOLD,     KEY_KNOB1_RIGHT, KEY_KNOB1_LEFT,    KEY_KNOB1_PUSH,   KEY_KNOB1_HOLD,
    KEY_KNOB2_RIGHT, KEY_KNOB2_LEFT,  KEY_KNOB2_PUSH, KEY_KNOB2_HOLD,     KEY_HOTAIR_AIR_MIN, KEY_HOTAIR_EVENT,
    KEY_HOTAIR_COOL, KEY_HOTAIR_COOLED,
};

// Screens: 0 standard, 1 simple, 2 temperature curve, 3 cool-down, 4 factory adjust.
constexpr WalkMask kMasks[] = {
    {"the heating sign steps every half second", 0, 8, 8, 32, 16},
    {"the flames flicker while the gun blows hot", 0, 40, 40, 56, 36},
    {"the fan sign turns with the fan", 0, 428, 40, 24, 24},
    {"the heating sign steps every half second", 1, 186, 130, 32, 16},
    {"the fan sign turns with the fan", 1, 180, 180, 24, 24},
    {"the heating sign steps every half second", 2, 6, 4, 32, 16},
    {"the fan sign turns with the fan", 2, 370, 272, 24, 24},
    // The factory adjust starts every visit locked at code 00, with the raw values of that
    // moment as the adjusted ones: what the knobs did in this visit a new entry forgets.
    {"the access code numbers of this visit", 4, 200, 80, 116, 16},
    {"the adjusted values start from the raw ones of this visit", 4, 300, 150, 32, 76},
    {"the selected row's frame, drawn once the code is right", 4, 24, 146, 430, 1},
    {"the selected row's frame, drawn once the code is right", 4, 24, 167, 430, 1},
    {"the selected row's frame, drawn once the code is right", 4, 24, 176, 430, 1},
    {"the selected row's frame, drawn once the code is right", 4, 24, 197, 430, 1},
    {"the selected row's frame, drawn once the code is right", 4, 24, 206, 430, 1},
    {"the selected row's frame, drawn once the code is right", 4, 24, 227, 430, 1},
    {"the selected row's frame, drawn once the code is right", 4, 24, 146, 1, 82},
    {"the selected row's frame, drawn once the code is right", 4, 453, 146, 1, 82},
};

TEST(HotAir617RandomWalk, EveryScreenEqualsAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "hotair617",
        .program = HotAir617Program,
        .applyState = ApplyHotAir617ShowcaseState,
        .languageCount = 2,
        .values = kValues,
        .startValues = kStartValues,
        .keys = kKeys,
        .masks = kMasks,
        .loop = testing_support::WalkLoop::kPaged,
        // Long, busy walks: the screens are cheap to draw, so twelve seeds a start fit in a few seconds.
        .walkTicks = 2000,
        .changePerCent = 150,
        .keyPerCent = 12,
        .ciSeeds = 12,
    });
}

}  // namespace
