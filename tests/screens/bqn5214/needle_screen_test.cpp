/*
 * Checks the needle meter from its arithmetic up to the running screen. The range and position
 * functions are tested directly, on a sample ring filled by hand. The screen tests script ticks by
 * pass number, run the screen until stopRun, then read back the shared index, scale and needle
 * position. The drawing tests compare canvases, because erasing a needle has to restore the dial
 * beneath it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/panel.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/needle.h"
#include "screens/bqn5214/needle_dial.h"
#include "screens/bqn5214/needle_range.h"
#include "screens/bqn5214/needle_screen.h"
#include "screens/common/key_codes.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214;
using namespace bqn5214_test;
using testing_support::kTick20ms;

struct NeedleHarness : Harness {
    NeedleHarness() {
        g_MeterScale = 0;
        g_WaveIndex = 0;
        g_MeasCurrent = 0;
        for (auto& sample : g_WaveSamples16) sample = 0;
    }
};

TEST(BQN5214NeedleRange, TheLargestOfTheNewestEightSamplesChoosesItAcrossTheWrap) {
    NeedleHarness h;
    g_WaveSamples16[6398] = 60;
    g_WaveSamples16[6397] = 9000;  // the ninth newest: not looked at
    g_WaveSamples16[5] = 12;
    // The eight samples are slots 5 down to 0, then 6399 and 6398, so the 60 just inside the
    // window wins. With it cleared, the 12 in slot 5 is the largest.
    EXPECT_EQ(LargestOfNewestEight(5), 60u);
    EXPECT_EQ(RangeForLargest(60), 1);
    // In range 1 a reading of 250 is position 200, so 12 gives 12 x 200 / 250 = 9.6, cut to 9.
    EXPECT_EQ(NeedlePositionFor(1, 12), 9u);
    g_WaveSamples16[6398] = 0;
    EXPECT_EQ(LargestOfNewestEight(5), 12u);
}

TEST(BQN5214NeedleRange, EachRangeHasItsBoundAndScale) {
    struct Case {
        std::uint32_t largest;
        std::uint8_t range;
        std::uint32_t position;  // of the same current
    };
    // Each bound belongs to the lower range: 50 fills range 0, while 51 moves to range 1 and gives
    // 40.8, cut to 40. The function does not cap its result, so 12000 gives 240; the screen test
    // below expects the drawn needle to stop at 200.
    const Case cases[] = {{50, 0, 200}, {51, 1, 40}, {250, 1, 200}, {500, 2, 200},
                          {2500, 3, 200}, {5000, 4, 200}, {5001, 5, 100}, {12000, 5, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.largest);
        EXPECT_EQ(RangeForLargest(c.largest), c.range);
        EXPECT_EQ(NeedlePositionFor(c.range, c.largest), c.position);
    }
}

TEST(BQN5214NeedleScreen, ASampleMovesTheRangeAndTheNeedleWhichStopsAtFullScale) {
    NeedleHarness h;
    h.at(1).then([] { g_MeasCurrent = 12000; }).ticks(kTick20ms);
    h.at(2).ticks(kTick20ms);
    h.at(3).stopRun();
    h.run(BQN5214NeedleScreen);
    EXPECT_EQ(g_MeterScale, 5);
    EXPECT_EQ(NeedlePositionDrawn(), 200);
    EXPECT_EQ(g_WaveIndex, 2);
    // The index names the newest sample: two ticks take it from 0 to 2, and the second reading
    // lies in slot 2.
    EXPECT_EQ(g_WaveSamples16[2], 12000);
}

TEST(BQN5214NeedleScreen, TheSharedIndexWrapsFromTheEndOfTheRing) {
    NeedleHarness h;
    g_WaveIndex = 6399;
    h.at(1).ticks(kTick20ms);
    h.at(2).stopRun();
    h.run(BQN5214NeedleScreen);
    EXPECT_EQ(g_WaveIndex, 0);
    // An index far outside the ring must also restart at 0, not just the step past the last slot.
    g_WaveIndex = 60000;
    h.at(3).ticks(kTick20ms);
    h.at(4).stopRun();
    h.run(BQN5214NeedleScreen);
    EXPECT_EQ(g_WaveIndex, 0);
}

TEST(BQN5214Needle, DrawingThenErasingEachPositionGivesBackTheDialTheUnitAndTheBar) {
    for (const std::uint8_t range : {std::uint8_t{1}, std::uint8_t{4}}) {
        NeedleHarness h;
        g_MeterScale = range;
        LcdFill565(0, 0, 337, 140, 0xFFFF);
        DrawDial();
        DrawRangeUnit(range);
        const platform::Canvas before = h.canvas();
        for (std::int32_t p = 0; p <= 200; ++p) {
            SCOPED_TRACE(p);
            // Each position starts with no needle remembered. The reference canvas is taken once,
            // before the loop, so a pixel left behind by one position can fail the later ones too.
            ForgetNeedle();
            BQN5214MoveNeedle(p);
            BQN5214EraseNeedle(p);
            EXPECT_EQ(DifferingPixels(before, h.canvas(), 0, 0, 337, 140), 0);
        }
    }
}

// The clock's colon blinks, so the clock is drawn again on each second rather than once.
TEST(BQN5214NeedleScreen, TheClockIsDrawnAgainEachSecond) {
    NeedleHarness h;
    g_ClockSecond = 1;
    h.at(1).snapshot().then([] { g_ClockSecond = 2; }).ticks(testing_support::kSecondTick);
    h.at(2).snapshot().stopRun();
    h.run(BQN5214NeedleScreen);
    EXPECT_GT(DifferingPixels(h.snapshots().at(0), h.snapshots().at(1), 264, 2, 40, 16), 0);
}

TEST(BQN5214Needle, ErasingWhenNothingIsDrawnLeavesThePanel) {
    NeedleHarness h;
    DrawDial();
    const platform::Canvas before = h.canvas();
    BQN5214EraseNeedle(kNeedleNone);
    EXPECT_EQ(DifferingPixels(before, h.canvas(), 0, 0, kPanelWidth, kPanelHeight), 0);
}

TEST(BQN5214NeedleDial, TheCaptureRecordsEveryPositionInOrder) {
    NeedleHarness h;
    const DialRecords& dial = NeedleDialRecords();
    EXPECT_EQ(dial.starts[0], 0);
    for (std::size_t p = 0; p + 1 < dial.starts.size(); ++p) EXPECT_LE(dial.starts[p], dial.starts[p + 1]) << p;
    // Positions run from 0 to 200, so entry 201 is the end of the last position's pixels. Equal
    // neighbours are allowed: such a position has no pixels of its own.
    EXPECT_EQ(dial.starts[201], dial.pixels.size());
    EXPECT_GT(dial.starts[1], 0) << "the line of position 0 crosses the dial";
}

}  // namespace
