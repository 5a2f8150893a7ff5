/*
 * Drives the mirror's timer tick by hand and checks which flags it raises and when it polls the
 * box. Each Mirror builds a simulated box and zeroes the global tick counters and flags, which
 * outlive a test. MirrorTimerTick gets the box, a polling switch and a PollBackoff that the caller
 * keeps from tick to tick. The PollBackoff tests need no box: they call due() once per tick and
 * record() after each tick that was due.
 */
#include "app/mirror_timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "lcd/tick_flags.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"

namespace {

void ClearFlags() {
    g_Tick20ms = 0;
    g_Tick50ms = 0;
    g_Tick100ms = 0;
    g_Tick200ms = 0;
    g_Tick500ms = 0;
    g_SecondTick = 0;
    g_MenuSecondTick = 0;
}

// The members are declared so that the clock and both transports outlive the box that refers to
// them.
struct Mirror {
    explicit Mirror(std::uint8_t version = 16) {
        sim::SimBoxConfig config;
        config.version = version;
        usb = std::make_unique<sim::SimBox>(clock, config);
        box = std::make_unique<KestrinBox>(*usb, hid);
        g_MirrorTicks = 0;
        g_Tick100msCount = 0;
        ClearFlags();
    }
    // Counts commands in the simulated box's trace, so polling is judged by what reached the box.
    int telemetryReads() const {
        const auto texts = usb->traceTexts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), std::string("OUT sys 7")));
    }
    sim::SimClock clock;
    std::unique_ptr<sim::SimBox> usb;
    sim::SimHidBox hid{clock, box_testing::SimulatedBox::absentHid()};
    std::unique_ptr<KestrinBox> box;
};

TEST(MirrorTimer, EachTickRaisesTheFlagsOfItsNumber) {
    Mirror m;
    struct Expected {
        int tick;
        bool tick100, tick200, tick500, second;
    };
    const Expected cases[] = {
        {1, false, false, false, false},  {4, false, false, false, false}, {5, true, false, false, false},
        {10, true, true, false, false},   {25, true, false, true, false},  {50, true, true, true, true},
        {51, false, false, false, false}, {100, true, true, true, true},
    };
    PollBackoff backoff;
    int tick = 0;
    for (const Expected& c : cases) {
        // Ticks run on from one case to the next, and the flags are cleared before each, so the
        // checks see what that tick alone raised. ClearFlags leaves g_Tick100msCount to add up:
        // 100 ticks with one count every fifth make 20.
        while (tick < c.tick) {
            ClearFlags();
            MirrorTimerTick(*m.box, true, backoff);
            ++tick;
        }
        SCOPED_TRACE(c.tick);
        EXPECT_EQ(g_Tick20ms, 1);
        EXPECT_EQ(g_Tick50ms, 0) << "the mirror raises no 50 ms flag";
        EXPECT_EQ(g_Tick100ms != 0, c.tick100);
        EXPECT_EQ(g_Tick200ms != 0, c.tick200);
        EXPECT_EQ(g_Tick500ms != 0, c.tick500);
        EXPECT_EQ(g_SecondTick != 0, c.second);
        EXPECT_EQ(g_MenuSecondTick != 0, c.second);
    }
    EXPECT_EQ(g_Tick100msCount, 20u);
}

TEST(MirrorTimer, PollsOnlyAnOpenApplicationOnFirmware16WithPollingEnabled) {
    struct Case {
        const char* what;
        std::uint8_t version;
        bool open;
        bool pollEnabled;
        int reads;
    };
    const Case cases[] = {
        {"polled", 16, true, true, 3},
        {"firmware 15 is never polled", 15, true, true, 0},
        {"poll disabled", 16, true, false, 0},
        {"link closed", 16, false, true, 0},
    };
    for (const Case& c : cases) {
        Mirror m(c.version);
        if (c.open) {
            ASSERT_TRUE(m.box->OpenBulkLink(true));
            ASSERT_EQ(m.box->SysGetInfo(), 0);
        }
        PollBackoff backoff;
        for (int i = 0; i < 3; ++i) MirrorTimerTick(*m.box, c.pollEnabled, backoff);
        EXPECT_EQ(m.telemetryReads(), c.reads) << c.what;
    }
}

}  // namespace

namespace {

// The ticks on which a poll that always fails is tried, then every tick once the box answers.
TEST(PollBackoff, AFailingPollIsTriedLessOftenUpToOnceASecondAndAnAnswerEndsThat) {
    PollBackoff backoff;
    std::vector<int> tried;
    for (int tick = 0; tick < 200; ++tick) {
        if (!backoff.due()) continue;
        tried.push_back(tick);
        backoff.record(KestrinBox::PollResult::Failed);
    }
    // The skipped ticks double from 1, 2, 4 up to 32, then stay at 50: after tick 69 the next try
    // is 69 + 50 + 1 = 120.
    EXPECT_EQ(tried, (std::vector<int>{0, 2, 5, 10, 19, 36, 69, 120, 171}));

    // The last failure, at tick 171, left a wait running past the loop. due() counts it down by
    // being called.
    while (!backoff.due()) {
    }
    backoff.record(KestrinBox::PollResult::Read);
    for (int tick = 0; tick < 5; ++tick) EXPECT_TRUE(backoff.due());
}

TEST(PollBackoff, AnotherThreadsExchangeIsNoFailure) {
    PollBackoff backoff;
    for (int tick = 0; tick < 5; ++tick) {
        ASSERT_TRUE(backoff.due());
        backoff.record(KestrinBox::PollResult::Busy);
    }
    backoff.record(KestrinBox::PollResult::Failed);
    EXPECT_FALSE(backoff.due());
    // One failure skips one tick. Had Busy counted as a second failure, the check after it would
    // find a longer wait.
    EXPECT_TRUE(backoff.due());
    backoff.record(KestrinBox::PollResult::Busy);
    EXPECT_TRUE(backoff.due()) << "a skipped tick does not start the wait again";
}

}  // namespace
