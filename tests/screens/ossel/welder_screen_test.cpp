/*
 * Drives the welder screen with scripted keys and ticks, then checks the weld settings, the tones
 * and the charging message. A function key selects a field and a knob turn then changes it, so the
 * select key has to come in an earlier pass than the turn.
 */
#include "screens/ossel/welder_screen.h"

#include <gtest/gtest.h>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "tests/screens/ossel/ossel_fixture.h"
#include "tests/support/colour_search.h"

namespace {

using ossel_test::Harness;
using testing_support::kSecondTick;
using testing_support::kTick500ms;

TEST(OsselWelder, FieldsStopAtTheirLimitsSilently) {
    // The ranges are 2 to 10 for pulse 1, 10 to 500 for the period and 0 to 120 for pulse 2. A
    // turn at a limit changes nothing; inside the range it moves by one, as 5 to 6. Zero matters
    // most, since an unsigned step below it would wrap to 65535.
    const struct {
        std::uint8_t select;
        SharedValue<std::uint16_t>* field;
        std::uint16_t from;
        std::uint8_t turn;
        std::uint16_t to;
    } cases[] = {
        {KEY_F3, &g_WeldPulse1Ms, 10, KEY_KNOB1_RIGHT, 10}, {KEY_F3, &g_WeldPulse1Ms, 2, KEY_KNOB2_LEFT, 2},
        {KEY_F3, &g_WeldPulse1Ms, 5, KEY_KNOB2_RIGHT, 6},   {KEY_F4, &g_WeldPeriodMs, 500, KEY_KNOB1_RIGHT, 500},
        {KEY_F4, &g_WeldPeriodMs, 10, KEY_KNOB1_LEFT, 10},  {KEY_F5, &g_WeldPulse2Ms, 120, KEY_KNOB1_RIGHT, 120},
        {KEY_F5, &g_WeldPulse2Ms, 0, KEY_KNOB1_LEFT, 0},    {KEY_F5, &g_WeldPulse2Ms, 7, KEY_KNOB1_LEFT, 6},
    };
    for (const auto& c : cases) {
        Harness h;
        *c.field = c.from;
        h.at(1).key(c.select);
        h.at(2).key(c.turn);
        h.at(3).stopRun();
        EXPECT_EQ(h.run(OsselWelderScreen), 0);
        EXPECT_EQ(*c.field, c.to);
        EXPECT_TRUE(h.tone().tones().empty());
    }
}

TEST(OsselWelder, KnobsEditOnlyWithinThirtySecondsOfTheLastSelection) {
    Harness h;
    g_WeldPulse1Ms = 5;
    h.at(1).key(KEY_F3);
    // Passes 2 to 31 give thirty second ticks, which end the selection before the knob turns in
    // pass 32. The value 5 is well inside its range, so no limit can explain why it stays.
    for (int pass = 2; pass < 32; ++pass) h.at(pass).ticks(kSecondTick);
    h.at(32).key(KEY_KNOB1_RIGHT);
    h.at(33).stopRun();
    EXPECT_EQ(h.run(OsselWelderScreen), 0);
    EXPECT_EQ(g_WeldPulse1Ms, 5);
}

// The charging message on a panel at rows 100..135, x 0..119.
bool ShowsMessage(const platform::Canvas& canvas) {
    return testing_support::ShowsColourIn(canvas, 0, 100, 120, 36, 0x000000);
}

TEST(OsselWelder, TheChargingMessageShowsOnEveryVisit) {
    Harness h;
    g_WelderVoltage = 3000;
    h.at(1).ticks(kTick500ms);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(OsselWelderScreen), 0);
    // Pass numbers run on from the first visit, since both visits share one harness and its list
    // of snapshots.
    h.at(3).ticks(kTick500ms);
    h.at(4).snapshot().stopRun();
    EXPECT_EQ(h.run(OsselWelderScreen), 0);
    ASSERT_EQ(h.snapshots().size(), 2u);
    EXPECT_TRUE(ShowsMessage(h.snapshots()[0]));
    EXPECT_TRUE(ShowsMessage(h.snapshots()[1])) << "a second visit while charging shows the message too";
}

}  // namespace
