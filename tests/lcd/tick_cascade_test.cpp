/*
 * Feeds tick numbers to a table of periods and compares the flags it raises with the expected set.
 * The periods count ticks, not milliseconds, so small numbers can stand for each of them. Taking
 * the flags also clears them, which keeps one case from leaking into the next.
 */
#include "lcd/tick_cascade.h"

#include <gtest/gtest.h>

#include <utility>

#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"

namespace {

// The flags up since the last look, taken down as a screen takes them.
struct Raised {
    bool tick20 = false, tick50 = false, tick100 = false, tick200 = false, tick500 = false, second = false,
         menuSecond = false, sample = false;
    // Compares every member, so an extra flag fails a case just as a missing one does.
    bool operator==(const Raised&) const = default;
};

Raised Take() {
    return {std::exchange(g_Tick20ms, 0) != 0,      std::exchange(g_Tick50ms, 0) != 0,
            std::exchange(g_Tick100ms, 0) != 0,     std::exchange(g_Tick200ms, 0) != 0,
            std::exchange(g_Tick500ms, 0) != 0,     std::exchange(g_SecondTick, 0) != 0,
            std::exchange(g_MenuSecondTick, 0) != 0, std::exchange(g_SampleReady, 0) != 0};
}

TEST(TickCascade, AFlagRisesOnTheMultiplesOfItsPeriodAndNeverForZero) {
    // The 50 ms and 200 ms periods are left at zero, so those flags must stay down even for tick
    // 12, which meets all the others.
    const TickCascade cascade{.every20ms = 1, .every100ms = 3, .every500ms = 4, .everySecond = 6};
    const struct {
        std::uint32_t tick;
        Raised raised;
    } cases[] = {
        {1, {.tick20 = true}},
        {3, {.tick20 = true, .tick100 = true}},
        {4, {.tick20 = true, .tick500 = true}},
        {6, {.tick20 = true, .tick100 = true, .second = true, .menuSecond = true}},
        {12, {.tick20 = true, .tick100 = true, .tick500 = true, .second = true, .menuSecond = true}},
        {0xFFFFFFFF, {.tick20 = true, .tick100 = true}},
    };
    // Drops flags left up by earlier tests.
    Take();
    for (const auto& c : cases) {
        RaiseTickFlags(cascade, c.tick);
        EXPECT_TRUE(Take() == c.raised) << c.tick;
    }
}

TEST(TickCascade, TheCountAndTheSampleRideWithThe100msFlagWhereTheTableSays) {
    const struct {
        bool counts, readies;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        const TickCascade cascade{.every100ms = 2, .counts100ms = c.counts, .readiesSample = c.readies};
        Take();
        g_Tick100msCount = 0;
        RaiseTickFlags(cascade, 1);
        EXPECT_TRUE(Take() == Raised{});
        RaiseTickFlags(cascade, 2);
        // Ticks 2 and 4 both meet the period, so the count reaches 2, while the flag, not taken in
        // between, is simply still up.
        RaiseTickFlags(cascade, 4);
        EXPECT_EQ(g_Tick100msCount, c.counts ? 2u : 0u);
        EXPECT_TRUE(Take() == (Raised{.tick100 = true, .sample = c.readies}));
    }
    g_Tick100msCount = 0;
}

}  // namespace
