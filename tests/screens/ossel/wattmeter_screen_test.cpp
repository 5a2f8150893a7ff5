/*
 * Runs the WattMeter screen through scripted passes and checks its counters, their pixels and its
 * knobs. A test sets the shared readings, queues keys, ticks and snapshots by pass number, then
 * calls run, which plays them until stopRun; settings, tones and canvases are examined afterwards.
 * The text helpers are also called directly, which fixes the widths that the drawing tests then
 * push to their limits.
 */
#include "screens/ossel/wattmeter_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "lcd/colour.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/ossel/wattmeter_rows.h"
#include "tests/screens/ossel/ossel_fixture.h"
#include "tests/support/colour_search.h"
#include "tests/support/frame_difference.h"

namespace {

using ossel_test::Beeps;
using ossel_test::Harness;
using testing_support::kSecondTick;

constexpr platform::COLORREF kCounterInk = Rgb565ToColorref(0x07FF);
constexpr int kCountersY = 78;

TEST(OsselWattMeter, CounterRowsFillOnTheFirstSecondAndResetOneOutputAtATime) {
    Harness h;
    g_MainSeconds = 100;
    g_QcSeconds = 200;
    g_PdSeconds = 300;
    // The snapshot of pass 1 comes before any second tick, so the counter row must still be blank;
    // the tick of pass 2 fills it for the snapshot of pass 3. F4 clears the QC seconds alone and
    // gives the one beep.
    h.at(1).snapshot().key(KEY_F4);
    h.at(2).ticks(kSecondTick);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(OsselWattMeterScreen), 0);
    EXPECT_EQ(g_MainSeconds, 100u);
    EXPECT_EQ(g_QcSeconds, 0u);
    EXPECT_EQ(g_PdSeconds, 300u);
    EXPECT_EQ(h.tone().tones(), Beeps({100}));
    ASSERT_EQ(h.snapshots().size(), 2u);
    EXPECT_FALSE(testing_support::ShowsColourIn(h.snapshots()[0], 132, 78, 330, 16, kCounterInk)) << "blank at first";
    EXPECT_TRUE(testing_support::ShowsColourIn(h.snapshots()[1], 132, 78, 330, 16, kCounterInk));
}

TEST(OsselWattMeter, CounterTextsShowHWhereTheyWouldReachTheNextColumn) {
    // Counters hold 3600 per mAH or mWH, and the division drops the rest, so 3599 shows 0. Five
    // digits are the most that fit: 100000 turns into HHHHH. Run time goes one second short of
    // 10000 hours, 35999999 s, before it does the same. The std::string members make the
    // comparison one of text and not of pointers.
    const struct {
        std::string shown;
        std::string expected;
    } cases[] = {
        {ossel::PerHourText(3600u * 99999u, "mAH").data(), "99999mAH"},
        {ossel::PerHourText(3600u * 100000u, "mAH").data(), "HHHHH"},
        {ossel::PerHourText(3599, "mWH").data(), "0mWH"},
        {ossel::RunTimeShown(3725).data(), " 1:02:05"},
        {ossel::RunTimeShown(100u * 3600).data(), "100:00:00"},
        {ossel::RunTimeShown(10000u * 3600 - 1).data(), "9999:59:59"},
        {ossel::RunTimeShown(10000u * 3600).data(), "HHHHH"},
        {ossel::RunTimeShown(0xFFFFFFFFu).data(), "HHHHH"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

// Charge and energy are in mA and mW seconds, so one mAH is stored as 3600.
struct Counters {
    std::uint32_t seconds;
    std::uint32_t charge;
    std::uint32_t energy;
};

void SetMain(const Counters& c) {
    g_MainSeconds = c.seconds;
    g_MainCharge = c.charge;
    g_MainEnergy = c.energy;
}

// The WattMeter after two second ticks: the main counters at `first` for the first, at `second`
// for the second.
platform::Canvas CountersDrawn(const Counters& first, const Counters& second) {
    Harness h;
    SetMain(first);
    h.at(1).ticks(kSecondTick);
    // The second values arrive only in pass 2, after the first tick has drawn the old ones, so
    // this tick has to replace text already on the panel.
    h.at(2).ticks(kSecondTick).then([second] { SetMain(second); });
    h.at(3).snapshot().stopRun();
    h.run(OsselWattMeterScreen);
    return h.snapshots().at(0);
}

// Each case goes from a wide text to a narrower one, where digits could stay behind. The reference
// run holds the end values for both ticks, and an empty difference means the two frames match.
TEST(OsselWattMeter, ACounterRowDrawsWhatAFreshRowDoesAfterAnyChange) {
    constexpr std::uint32_t kHour = 3600;
    const struct {
        const char* name;
        Counters from;
        Counters to;
    } cases[] = {
        {"Main RST after 16666 mWH", {0, 0, 16666 * kHour}, {0, 0, 0}},
        {"Main RST after 99999 mAH", {0, 99999 * kHour, 0}, {0, 0, 0}},
        {"Main RST after 100 h", {100 * kHour, 0, 0}, {0, 0, 0}},
        {"from the widest run time", {10000 * kHour - 1, 0, 0}, {5, 0, 0}},
        {"from the overflow mark", {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, {61, kHour, kHour}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing_support::FrameDifference(CountersDrawn(c.from, c.to), CountersDrawn(c.to, c.to)), "");
    }
}

TEST(OsselWattMeter, TheWidestAndTheWildestCountersEndBeforeTheNextColumn) {
    const struct {
        const char* name;
        Counters counters;
    } cases[] = {
        {"widest", {10000u * 3600 - 1, 99999u * 3600, 99999u * 3600}},
        {"wildest", {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}},
    };
    // The strips between and after the three columns, the last ending at x 480. Counter ink in one
    // of them means a text has outgrown its column.
    const struct {
        int x;
        int w;
    } gaps[] = {{244, 8}, {348, 24}, {468, 12}};
    for (const auto& c : cases) {
        const platform::Canvas drawn = CountersDrawn(c.counters, c.counters);
        for (const auto& gap : gaps) {
            EXPECT_FALSE(testing_support::ShowsColourIn(drawn, gap.x, kCountersY, gap.w, 16, kCounterInk))
                << c.name << " at " << gap.x;
        }
    }
}

TEST(OsselWattMeter, KnobsEditWithoutABeepAndEachPushTogglesTheOtherLock) {
    Harness h;
    g_SetVoltage = 5000;
    g_KnobLock = 0;
    g_UpperKnobLock = 0;
    h.at(1).key(KEY_KNOB2_RIGHT);
    h.at(2).key(KEY_KNOB1_PUSH);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(OsselWattMeterScreen), 0);
    EXPECT_EQ(g_SetVoltage, 5100);
    EXPECT_EQ(g_KnobLock, 1);
    EXPECT_EQ(g_UpperKnobLock, 0);
    // The list holds every tone of the run, so a single 200 shows that the voltage step from 5000
    // to 5100 was silent and only the push beeped.
    EXPECT_EQ(h.tone().tones(), Beeps({200}));
}

}  // namespace
