/*
 * Runs the two charger screens from scripted ticks and keys and checks the port mark, the current
 * needle, the status icons, the returned key results and the pausable sample history. Drawing is
 * judged by counting or comparing pixels in small rectangles, and the history by reading the
 * shared state between passes. Values changed inside a step take effect on the screen only when a
 * later tick or key makes it look at them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/colour.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/charger_screen.h"
#include "screens/common/charger_gauge_shape.h"
#include "screens/common/key_codes.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214_test;
using testing_support::kTick100ms;
using testing_support::kTick20ms;
using testing_support::kTick500ms;

struct ChargerHarness : Harness {
    // The constructor writes these globals, so a test must set its own values after creating the
    // harness or they are overwritten. A current of 40 keeps the port mark below its 50 mA
    // threshold.
    ChargerHarness() {
        g_QcVoltage = 5000;
        g_QcCurrent = 40;
        g_QcAux[1] = 0;
    }
};

int MarkRed(const platform::Canvas& panel) { return CountReddish(panel, 325, 0, 48, 18); }

TEST(BQN5214Charger, ThePortMarkTurnsRedOnTheNext500msTickOnceTheCurrentReaches50mA) {
    ChargerHarness h;
    h.at(1).ticks(kTick500ms);
    h.at(2).snapshot().then([] { g_QcCurrent = 60; });
    // This picture comes after the current rose to 60 but before another 500 ms tick, so the mark
    // must still be unchanged.
    h.at(3).snapshot().ticks(kTick500ms);
    h.at(4).snapshot().stopRun();
    h.run(BQN5214QcScreen);
    EXPECT_EQ(MarkRed(h.snapshots().at(0)), 0);
    EXPECT_EQ(MarkRed(h.snapshots().at(1)), 0);
    EXPECT_GT(MarkRed(h.snapshots().at(2)), 0);
}

TEST(BQN5214Charger, AnAuxWordPastTheScaleStopsTheCurrentNeedleAtItsTop) {
    ChargerHarness h;
    g_QcAux[1] = 4100;
    h.at(1).ticks(kTick100ms);
    h.at(2).snapshot().stopRun();
    h.run(BQN5214QcScreen);
    const ChargerNeedleShape top = ChargerNeedleShapeOf(ChargerGauge::kCurrent, kChargerGaugeTop);
    EXPECT_GT(CountReddish(h.snapshots().at(0), top.tipX - 1, top.tipY, 3, 3), 0);
}

// Moving off a middle position crosses the centre image, which comes back; the base row
// under the feet stays grey.
TEST(BQN5214Charger, MovingOffTheMiddleRedrawsTheCentreAndKeepsTheBaseRow) {
    // Declared outside the block so that the reference picture outlives the first harness, which
    // is gone before the second one starts.
    platform::Canvas fresh;
    {
        ChargerHarness h;
        // The aux word is the needle position times 50. This run goes straight to position 20 and
        // gives the picture the later run must match after passing through the middle position,
        // 45.
        g_QcAux[1] = 20 * 50;
        h.at(1).ticks(kTick100ms);
        h.at(2).snapshot().stopRun();
        h.run(BQN5214QcScreen);
        fresh = h.snapshots().at(0);
    }
    ChargerHarness h;
    g_QcAux[1] = 45 * 50;
    h.at(1).ticks(kTick100ms);
    h.at(2).then([] { g_QcAux[1] = 20 * 50; }).ticks(kTick100ms);
    h.at(3).snapshot().stopRun();
    h.run(BQN5214QcScreen);
    const ChargerGaugePoint centre = ChargerGaugeCentreOf(ChargerGauge::kCurrent);
    const std::uint16_t baseRow = ChargerGaugeBaseRowY(ChargerGauge::kCurrent);
    EXPECT_EQ(DifferingPixels(h.snapshots().at(0), fresh, centre.x, centre.y, 14, 20), 0);
    EXPECT_EQ(DifferingPixels(h.snapshots().at(0), fresh, kChargerGaugeBaseCentreX - kChargerGaugeBaseHalfWidth, baseRow,
                              2 * kChargerGaugeBaseHalfWidth + 1, 1),
              0);
    // RGB565 keeps only five or six bits per channel, so the expected grey goes through the same
    // rounding before the exact comparison.
    EXPECT_EQ(h.snapshots().at(0).getPixel(kChargerGaugeBaseCentreX + 30, baseRow),
              Rgb565ToColorref(ColorrefToRgb565(0x5A5A5A)));
}

TEST(BQN5214Charger, HeldSoftKeysReturnTheirIndexAndF5TheMenu) {
    // A held soft key returns its number less one, so F4 gives 3.
    const std::pair<std::uint8_t, std::int32_t> cases[] = {
        {KEY_F1_HOLD, 0}, {KEY_F2_HOLD, 1}, {KEY_F4_HOLD, 3}, {KEY_F5, SCREEN_RET_MENU}};
    for (const auto& [key, result] : cases) {
        SCOPED_TRACE(int{key});
        ChargerHarness h;
        h.at(1).key(key);
        EXPECT_EQ(h.run(BQN5214PdScreen), result);
    }
}

TEST(BQN5214Charger, TheClockAndTheCrossedBuzzerBothShow) {
    ChargerHarness h;
    g_BeepOn = 0;
    h.at(1).ticks(testing_support::kSecondTick);
    h.at(2).snapshot().stopRun();
    h.run(BQN5214PdScreen);
    const platform::Canvas& panel = h.snapshots().at(0);
    EXPECT_GT(CountColour(panel, 458, 0, 8, 16, 0x8000), 0) << "the cross over the buzzer";
    EXPECT_GT(CountColour(panel, 400, 2, 40, 16, 0x0000), 0) << "the clock's ink";
    // Both marks could be present and still overlap, so this also requires that no pixel of the
    // cross falls inside the clock's area.
    EXPECT_EQ(CountColour(panel, 400, 2, 40, 16, 0x8000), 0) << "the cross clear of the clock";
}

TEST(BQN5214Charger, RunningAgainAfterAPauseClearsTheHistory) {
    ChargerHarness h;
    g_QcCurrent = 3000;
    h.at(1).ticks(kTick20ms);
    h.at(2).key(KEY_F1);
    h.at(3).then([] { EXPECT_TRUE(g_BQN5214State.charger.paused); }).ticks(kTick20ms);
    // The sample must be nonzero here, or the zero found after resuming would not prove that the
    // history was cleared.
    h.at(4).then([] { EXPECT_NE(g_WaveSamples16[g_BQN5214State.charger.writeIndex], 0); }).key(KEY_F1);
    h.at(5).stopRun();
    h.run(BQN5214QcScreen);
    EXPECT_FALSE(g_BQN5214State.charger.paused);
    EXPECT_EQ(g_WaveSamples16[g_BQN5214State.charger.writeIndex], 0);
    // The first tick moved the index from 0 to 1; the tick given during the pause must not move it
    // to 2.
    EXPECT_EQ(g_BQN5214State.charger.writeIndex, 1) << "no sample while paused";
}

TEST(BQN5214Charger, TheKnobsScrollOnlyWhilePausedAndWithinTheHistory) {
    // The first turn comes while running and is ignored. After F1 pauses, one left turn of each
    // knob brings the cursor to 2.
    ChargerHarness h;
    h.at(1).key(KEY_KNOB1_LEFT);
    h.at(2).then([] { EXPECT_EQ(g_BQN5214State.charger.cursor, 0); }).key(KEY_F1);
    h.at(3).key(KEY_KNOB2_LEFT);
    h.at(4).key(KEY_KNOB1_LEFT);
    h.at(5).then([] { EXPECT_EQ(g_BQN5214State.charger.cursor, 2); }).key(KEY_KNOB1_RIGHT);
    // Placing the cursor at its limit directly saves over a hundred turns; one more turn to the
    // left must leave it at 114.
    h.at(6).then([] { g_BQN5214State.charger.cursor = 114; }).key(KEY_KNOB1_LEFT);
    h.at(7).stopRun();
    h.run(BQN5214QcScreen);
    EXPECT_EQ(g_BQN5214State.charger.cursor, 114);
}

}  // namespace
