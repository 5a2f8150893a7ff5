/*
 * Checks the set temperature keys and the scale position directly on the shared settings, with no
 * screen running. InRangeSettings first puts the settings into a known state, then a test changes
 * what it needs, calls the function and reads the globals back.
 */
#include "screens/station826/set_temp_keys.h"

#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/station826/set_temperature.h"
#include "tests/screens/station826/station826_fixture.h"

namespace {

using namespace station826;

struct StepCase {
    std::uint16_t step;
    std::uint16_t from;
    std::uint8_t key;
    std::uint16_t to;
};

TEST(Station826SetTempKeysTest, StepsRoundAndStayInsideTheLimits) {
    // F5 and F6 go to the next multiple of the step, so 301 falls to 300 and 305 rises to 310. F3
    // and F4 move one degree whatever the step. A step of 0 has no multiples and changes nothing.
    const StepCase cases[] = {
        {10, 300, KEY_F5, 290}, {10, 301, KEY_F5, 300},      {10, 300, KEY_F6, 310},      {10, 305, KEY_F6, 310},
        {10, 299, KEY_F6, 300}, {50, 449, KEY_F6_HOLD, 450}, {10, 105, KEY_F5_HOLD, 100}, {10, 450, KEY_F6, 450},
        {10, 100, KEY_F5, 100}, {0, 300, KEY_F5, 300},       {0, 300, KEY_F6, 300},       {10, 300, KEY_F3, 301},
        {10, 300, KEY_F4_HOLD, 299}, {10, 450, KEY_F3, 450}, {10, 100, KEY_F4, 100},
    };
    for (const StepCase& c : cases) {
        // Needed before each case: a change leaves the save delay at 20, and the cases without one
        // expect 0.
        station826_testing::InRangeSettings();
        g_TempStep = c.step;
        g_SetTemp = c.from;
        const SetTempKey result = ActOnSetTempKey(c.key);
        EXPECT_EQ(g_SetTemp, c.to) << "key " << int{c.key} << " from " << c.from << " step " << c.step;
        EXPECT_EQ(result == SetTempKey::kChanged, c.to != c.from);
        EXPECT_EQ(g_SaveDelay, c.to != c.from ? 20 : 0) << "key " << int{c.key} << " from " << c.from;
    }
}

TEST(Station826SetTempKeysTest, TurnOffOnceThenNothing) {
    station826_testing::InRangeSettings();
    g_IronState = 3;
    g_IronHeaterOn = 1;
    g_IronRunFlag = 1;
    ActOnSetTempKey(KEY_F2);
    EXPECT_EQ(g_IronState, 1u);
    EXPECT_EQ(g_IronHeaterOn, 0);
    EXPECT_EQ(g_IronRunFlag, 0);
    EXPECT_EQ(g_StateRedraw, 1);
    // Cleared by hand so that a second redraw request from the repeated key would show.
    g_StateRedraw = 0;
    ActOnSetTempKey(KEY_F2_HOLD);
    EXPECT_EQ(g_StateRedraw, 0);
    EXPECT_EQ(ActOnSetTempKey(KEY_F1), SetTempKey::kLeave);
}

TEST(Station826SetTempKeysTest, PositionsWithoutASpanSitAtTheStart) {
    station826_testing::InRangeSettings();
    // (275 - 100) * 100 / 350 = 50, with limits of 100 and 450.
    EXPECT_EQ(LimitedPosition(275, 100), 50);
    EXPECT_EQ(LimitedPosition(900, 234), 234);  // a recalled preset past the maximum
    EXPECT_EQ(LimitedPosition(20, 234), 0);
    g_MaxTemp = 200;
    g_MinTemp = 200;
    EXPECT_EQ(LimitedPosition(200, 234), 0);
    g_MaxTemp = 0;
    g_MinTemp = 0;
    EXPECT_EQ(LimitedPosition(0, 240), 0);
}

}  // namespace
