// Random readings and keys through every hot-air screen and its user setup, then the last
// frame against a fresh draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/hotair617/cool_down.h"
#include "screens/hotair617/factory_adjust.h"
#include "screens/hotair617/hotair617_program.h"
#include "screens/hotair617/key_codes.h"
#include "screens/hotair617/standard_screen.h"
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

// The measured temperature about the hot margin (20) above the set point, and the set point
// about it below the reading: where the digits turn warm.
void WriteTempAtHotMargin(std::uint32_t v) {
    g_HotAirTemp = static_cast<std::uint16_t>(std::max(0, g_HotAirSetTemp + 20 + static_cast<int>(v) - 1));
}
void WriteSetTempAtHotMargin(std::uint32_t v) { g_HotAirSetTemp = g_HotAirTemp - 20 + static_cast<int>(v) - 1; }

// What the gun sends while a screen runs, the PC's clock, and the settings a store or the gun
// may write meanwhile.
constexpr WalkValue kValues[] = {
    {"g_HotAirTemp", WriteReading<&R::g_HotAirTemp>, 0, 600, kTempEdges},
    {"g_HotAirTemp at the hot margin", WriteTempAtHotMargin, 0, 2, {}, false},
    {"g_HotAirExtTemp", WriteReading<&R::g_HotAirExtTemp>, 0, 600, kTempEdges},
    {"g_HotAirAcVoltage", WriteReading<&R::g_HotAirAcVoltage>, 0, 300, kMainsEdges},
    {"g_HotAirHeatLevel", WriteReading<&R::g_HotAirHeatLevel>, 0, 100, kHeatEdges},
    {"g_HotAirFanSpeed", WriteReading<&R::g_HotAirFanSpeed>, 0, 2500, kFanSpeedEdges},
    {"g_HotAirFanLevel", WriteReading<&R::g_HotAirFanLevel>, 0, 100, kFanLevelEdges},
    {"g_HotAirAirMark", WriteReading<&R::g_HotAirAirMark>, 0, 1, {}, false},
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
    {"g_HotAirSetTemp", WriteShared<g_HotAirSetTemp>, 50, 500, kSetTempEdges},
    {"g_HotAirSetTemp at the hot margin", WriteSetTempAtHotMargin, 0, 2, {}, false},
    {"g_HotAirSetAir", WriteShared<g_HotAirSetAir>, 0, 100, kAirEdges},
    {"M1 temperature", WriteM1Temp, 50, 500, kSetTempEdges},
    {"M2 temperature", WriteM2Temp, 50, 500, kSetTempEdges},
    {"M3 temperature", WriteM3Temp, 50, 500, kSetTempEdges},
    {"M1 air", WriteM1Air, 0, 100, kAirEdges},
    {"M2 air", WriteM2Air, 0, 100, kAirEdges},
    {"M3 air", WriteM3Air, 0, 100, kAirEdges},
    {"g_HotAirTempLock", WriteShared<g_HotAirTempLock>, 0, 1, {}, false},
    {"g_HotAirAirLock", WriteShared<g_HotAirAirLock>, 0, 1, {}, false},
};

// Settings that only the user setup changes, and which only it and a screen's entry show.
constexpr WalkValue kStartValues[] = {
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

bool FanTurns() { return g_HotAirFanSpeed != 0; }

// Screens: 0 standard, 1 simple, 2 temperature curve.
constexpr WalkMask kMainMasks[] = {
    {"the heating sign steps every half second", 0, 8, 8, 32, 16},
    {"the flames flicker while the gun blows hot", 0, 40, 40, 56, 36, HotAir617FlamesFlicker},
    {"the fan sign turns with the fan", 0, 428, 40, 24, 24, FanTurns},
    {"the heating sign steps every half second", 1, 186, 130, 32, 16},
    {"the fan sign turns with the fan", 1, 180, 180, 24, 24, FanTurns},
    {"the heating sign steps every half second", 2, 6, 4, 32, 16},
    {"the fan sign turns with the fan", 2, 370, 272, 24, 24, FanTurns},
};

// The driver runs the user setup after every screen, and the setup leads on to the three main
// screens only: a walk that starts on the cool-down or the factory adjust would end on either
// only while no key left it. So the main screens and the setup walk as one program, and the
// cool-down and the factory adjust as another, each entered again when it returns.
const ScreenProgram& MainScreensAndSetup() {
    static const ScreenProgram program = [] {
        ScreenProgram main = HotAir617Program();
        main.screenCount = 3;
        return main;
    }();
    return program;
}

constexpr SCREEN_FUNC kCoolDownAndFactoryAdjust[] = {HotAir617CoolDownScreen, HotAir617FactoryAdjust};

const ScreenProgram& CoolDownAndFactoryAdjust() {
    static const ScreenProgram program = [] {
        ScreenProgram own = HotAir617Program();
        own.screens = kCoolDownAndFactoryAdjust;
        own.screenCount = std::size(kCoolDownAndFactoryAdjust);
        own.setup = nullptr;
        return own;
    }();
    return program;
}

constexpr int kFactoryAdjust = 1;  // in CoolDownAndFactoryAdjust

// The factory adjust starts every visit locked at code 00, with the raw values of that moment
// as the adjusted ones: what the knobs did in this visit a new entry forgets.
constexpr WalkMask kOwnMasks[] = {
    {"the access code numbers of this visit", kFactoryAdjust, 200, 80, 116, 16},
    {"the adjusted values start from the raw ones of this visit", kFactoryAdjust, 300, 150, 32, 76},
    {"the selected row's frame, drawn once the code is right", kFactoryAdjust, 24, 146, 430, 1},
    {"the selected row's frame, drawn once the code is right", kFactoryAdjust, 24, 167, 430, 1},
    {"the selected row's frame, drawn once the code is right", kFactoryAdjust, 24, 176, 430, 1},
    {"the selected row's frame, drawn once the code is right", kFactoryAdjust, 24, 197, 430, 1},
    {"the selected row's frame, drawn once the code is right", kFactoryAdjust, 24, 206, 430, 1},
    {"the selected row's frame, drawn once the code is right", kFactoryAdjust, 24, 227, 430, 1},
    {"the selected row's frame, drawn once the code is right", kFactoryAdjust, 24, 146, 1, 82},
    {"the selected row's frame, drawn once the code is right", kFactoryAdjust, 453, 146, 1, 82},
};

TEST(HotAir617RandomWalk, EveryMainScreenAndTheSetupEqualAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "hotair617",
        .program = MainScreensAndSetup,
        .applyState = ApplyHotAir617ShowcaseState,
        .languageCount = 2,
        .values = kValues,
        .startValues = kStartValues,
        .keys = kKeys,
        .masks = kMainMasks,
        .loop = testing_support::WalkLoop::kPaged,
        // Long, busy walks: the screens are cheap to draw, so twelve seeds a start fit in a few seconds.
        .walkTicks = 2000,
        .changePerCent = 150,
        .keyPerCent = 12,
        .ciSeeds = 12,
    });
}

TEST(HotAir617RandomWalk, TheCoolDownAndTheFactoryAdjustEqualAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "hotair617 cool-down and factory adjust",
        .program = CoolDownAndFactoryAdjust,
        .applyState = ApplyHotAir617ShowcaseState,
        .languageCount = 2,
        .values = kValues,
        .startValues = kStartValues,
        .keys = kKeys,
        .masks = kOwnMasks,
        .walkTicks = 2000,
        .changePerCent = 150,
        .keyPerCent = 12,
        .ciSeeds = 6,
    });
}

}  // namespace
