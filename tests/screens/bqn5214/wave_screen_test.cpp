/*
 * A run is scripted before it starts: events are queued for numbered passes of the screen's loop,
 * the run executes them until a stop is reached, and the test then reads snapshots and shared
 * globals. State written after the harness is built is what the screen finds on entry. The chart
 * mapping is checked separately by direct calls, and the screen tests reuse its results as
 * expected rows for the trace.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/wave_screen.h"
#include "screens/common/chart_rows.h"
#include "screens/common/key_codes.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214_test;
using testing_support::kTick100ms;
using testing_support::kTick20ms;
using testing_support::kTick500ms;

// The range 0 cases fit a split scale from row 260: 5 mA a row up to 500 mA, then 25 mA a row, so
// 3000 mA gives 260 - 100 - 100 = 60. Results above the panel stop at row 0, and range 250 behaves
// as range 5 does.
TEST(ChartRows, EachRangeMapsMilliampsToItsRowAndStopsAtTheTop) {
    struct Case {
        std::uint32_t milliamps;
        std::uint32_t range;
        std::uint16_t row;
    };
    const Case cases[] = {
        {0, 0, 260},    {499, 0, 161},  {500, 0, 160},  {3000, 0, 60}, {4500, 0, 0},  {60000, 0, 0},
        {1000, 1, 60},  {1500, 1, 0},   {1000, 2, 160}, {2500, 3, 160}, {5000, 4, 160}, {5000, 5, 160},
        {5000, 250, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.milliamps << " mA in range " << c.range);
        EXPECT_EQ(ChartRowOfMilliamps(c.milliamps, c.range), c.row);
    }
}

struct WaveHarness : Harness {
    WaveHarness() {
        g_MeterScale = 0;
        g_SetVoltage = 5000;
        g_MeasVoltage = 3300;
        g_MeasCurrent = 3000;
        g_VoltKnobLock = 0;
        g_VoltKnobStep = 0;
    }
};

TEST(BQN5214Wave, EachSampleJoinsTheTraceAtItsRow) {
    WaveHarness h;
    h.at(1).ticks(kTick20ms);
    h.at(2).ticks(kTick20ms);
    h.at(3).snapshot().stopRun();
    h.run(BQN5214WaveScreen);
    const platform::Canvas& panel = h.snapshots().at(0);
    // The harness's 3000 mA lies at row 60 in range 0; column 467 still shows a zero sample at row
    // 260.
    EXPECT_EQ(panel.getPixel(469, 60), Shown(0xF800));
    EXPECT_EQ(panel.getPixel(467, 260), Shown(0xF800));
}

TEST(BQN5214Wave, TheSampleIndexWrapsAtTheEndOfTheRing) {
    WaveHarness h;
    // 6399 is the last slot, so the next sample must go to slot 0. The index set here survives
    // entry although the ring is cleared.
    g_BQN5214State.waveIndex = 6399;
    h.at(1).ticks(kTick20ms);
    h.at(2).stopRun();
    h.run(BQN5214WaveScreen);
    EXPECT_EQ(g_BQN5214State.waveIndex, 0);
    EXPECT_EQ(g_WaveSamples16[0], 3000);
}

// A voltage step right after a 500 ms tick: red at the next 500 ms tick, the measured value
// again at the first 500 ms tick after 1.1 s.
TEST(BQN5214Wave, AVoltageStepShowsTheSetValueForElevenTenthTicks) {
    WaveHarness h;
    h.at(1).ticks(kTick500ms);
    h.at(2).key(KEY_KNOB1_RIGHT);
    int pass = 3;
    const auto tenths = [&](int count) {
        for (int i = 0; i < count; ++i) h.at(pass++).ticks(kTick100ms);
    };
    tenths(5);
    h.at(pass++).ticks(kTick500ms);
    h.at(pass++).snapshot();
    tenths(5);
    h.at(pass++).ticks(kTick500ms);
    h.at(pass++).snapshot();
    tenths(1);
    h.at(pass++).ticks(kTick500ms);
    h.at(pass++).snapshot().stopRun();
    h.run(BQN5214WaveScreen);
    EXPECT_EQ(g_SetVoltage, 5100);
    const auto red = [&](int i) { return CountReddish(h.snapshots().at(static_cast<std::size_t>(i)), 230, 281, 72, 17); };
    EXPECT_GT(red(0), 0);
    EXPECT_GT(red(1), 0);
    EXPECT_EQ(red(2), 0);
}

TEST(BQN5214Wave, TheRingIsClearedOnEntry) {
    WaveHarness h;
    g_WaveSamples16[100] = 777;
    h.at(1).stopRun();
    h.run(BQN5214WaveScreen);
    EXPECT_EQ(g_WaveSamples16[100], 0);
}

}  // namespace
