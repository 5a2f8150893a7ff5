// The set temperature and air steps at, just inside and past their limits: a value less than
// a step from its limit lands on it, never past it and never wrapped; the air steps down only
// while a whole step is left.
#include "screens/fenn48/set_point_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/fenn48/layout.h"
#include "screens/fenn48/main_screen.h"
#include "tests/screens/fenn48/fenn48_fixture.h"

namespace {

using namespace fenn48;
using fenn48_testing::Harness;

enum class Setting { kIron, kGun, kAir };

struct StepCase {
    std::string name;
    Setting setting;
    std::uint16_t lowest;  // the iron's g_MinTemp
    std::uint16_t highest;  // the iron's g_MaxTemp
    std::uint16_t start;
    std::uint8_t key;
    int presses;
    std::uint16_t expected;
    std::size_t beeps;
};

SharedValue<std::uint16_t>& Value(Setting setting) {
    switch (setting) {
        case Setting::kIron: return g_Fenn48Settings.ironSetTemp[kCh1];
        case Setting::kGun: return g_Fenn48Settings.gun[0].setTemp;
        case Setting::kAir: break;
    }
    return g_Fenn48Settings.gun[0].air;
}

class Fenn48SetPointStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(Fenn48SetPointStepTest, StopsOnItsLimit) {
    const StepCase& c = GetParam();
    Harness h;
    g_MinTemp = c.lowest;
    g_MaxTemp = c.highest;
    g_Fenn48Channel = c.setting == Setting::kIron ? kCh1 : kCha;
    Value(c.setting) = c.start;
    for (int i = 0; i < c.presses; ++i) h.at(1 + i).key(c.key);
    h.at(2 + c.presses).stopRun();
    EXPECT_EQ(h.run(Fenn48MainScreen), 0);
    EXPECT_EQ(Value(c.setting), c.expected);
    EXPECT_EQ(h.tone().tones().size(), c.beeps);
}

constexpr std::uint8_t kDown = KEY_KNOB1_LEFT;
constexpr std::uint8_t kUp = KEY_KNOB1_RIGHT;
constexpr std::uint8_t kAirDown = KEY_KNOB2_LEFT;
constexpr std::uint8_t kAirUp = KEY_KNOB2_RIGHT;

const StepCase kCases[] = {
    // The iron against g_MinTemp: above it by more, by less than and by a step, at it, below it.
    {"IronDownAboveLowest", Setting::kIron, 100, 500, 111, kDown, 1, 106, 0},
    {"IronDownLessThanAStepAboveLowest", Setting::kIron, 100, 500, 103, kDown, 1, 100, 0},
    {"IronDownAStepAboveLowest", Setting::kIron, 100, 500, 105, kDown, 1, 100, 0},
    {"IronDownAtLowest", Setting::kIron, 100, 500, 100, kDown, 1, 100, 1},
    {"IronDownBelowLowest", Setting::kIron, 100, 500, 97, kDown, 1, 97, 1},
    {"IronDownToALowestUnderAStep", Setting::kIron, 2, 500, 99, kDown, 30, 2, 10},
    {"IronDownToALowestOfNine", Setting::kIron, 9, 500, 99, kDown, 30, 9, 12},
    {"IronDownToALowestOfZero", Setting::kIron, 0, 500, 3, kDown, 2, 0, 1},
    // The iron against g_MaxTemp.
    {"IronUpBelowHighest", Setting::kIron, 100, 500, 489, kUp, 1, 494, 0},
    {"IronUpLessThanAStepBelowHighest", Setting::kIron, 100, 500, 497, kUp, 1, 500, 0},
    {"IronUpAStepBelowHighest", Setting::kIron, 100, 500, 495, kUp, 1, 500, 0},
    {"IronUpAtHighest", Setting::kIron, 100, 500, 500, kUp, 1, 500, 1},
    {"IronUpAboveHighest", Setting::kIron, 100, 500, 503, kUp, 1, 503, 1},
    {"IronUpToAHighestNearTheTop", Setting::kIron, 100, 65533, 65529, kUp, 3, 65533, 2},
    // The gun within 50..550.
    {"GunDownLessThanAStepAboveLowest", Setting::kGun, 100, 500, 52, kDown, 1, 50, 0},
    {"GunDownAtLowest", Setting::kGun, 100, 500, 50, kDown, 1, 50, 1},
    {"GunUpLessThanAStepBelowHighest", Setting::kGun, 100, 500, 548, kUp, 1, 550, 0},
    {"GunUpAtHighest", Setting::kGun, 100, 500, 550, kUp, 1, 550, 1},
    // The air within 0..100.
    {"AirDownLessThanAStepAboveZero", Setting::kAir, 100, 500, 3, kAirDown, 1, 3, 1},
    {"AirDownAStepAboveZero", Setting::kAir, 100, 500, 5, kAirDown, 1, 0, 0},
    {"AirDownAtZero", Setting::kAir, 100, 500, 0, kAirDown, 1, 0, 1},
    {"AirUpLessThanAStepBelowHighest", Setting::kAir, 100, 500, 98, kAirUp, 1, 100, 0},
    {"AirUpAtHighest", Setting::kAir, 100, 500, 100, kAirUp, 1, 100, 1},
    {"AirUpAboveHighest", Setting::kAir, 100, 500, 103, kAirUp, 1, 103, 1},
};

INSTANTIATE_TEST_SUITE_P(Limits, Fenn48SetPointStepTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StepCase>& param) { return param.param.name; });

}  // namespace
