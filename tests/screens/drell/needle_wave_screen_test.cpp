/*
 * Runs the needle-and-trace screen through a scripted Harness and checks the pixels and shared
 * globals it leaves. Each test sets its globals after building the Harness, queues input for
 * numbered loop passes with at, and ends the script with stopRun so that run returns. Snapshots
 * are taken one pass after the last ticks whose drawing they check.
 */
#include <gtest/gtest.h>

#include "lcd/colour.h"
#include "lcd/sample_history.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/drell/needle_wave_screen.h"
#include "tests/screens/drell/drell_fixture.h"

namespace {

using drell_test::Harness;
using drell_test::ShowsInk;
using testing_support::kTick20ms;

constexpr COLORREF kNeedle = 0x0000FF;
constexpr COLORREF kTrace = 0x0000FF;

TEST(DrellNeedleWaveScreen, TheNeedleRunsFromTheLeftEndThroughUprightToTheMirroredEnd) {
    // A point 30 % of the way from the tip to the pivot (195, 269).
    const struct {
        std::uint32_t microamps;
        int x;
        int y;
    } cases[] = {{0, 76, 150}, {250, 195, 101}, {500, 313, 150}, {900, 313, 150}};
    // On scale 0 the needle swings 45 degrees either side of upright: 0 uA lies 119 left of and
    // 119 above the pivot, 250 uA straight above it, 500 uA at the right end, and 900 uA stays
    // pinned there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.microamps);
        Harness h;
        g_MeterScale = 0;
        g_MeasCurrent = c.microamps;
        h.at(1).ticks(kTick20ms);
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(DrellNeedleWaveScreen), 0);
        EXPECT_TRUE(ShowsInk(h.snapshots().at(0), c.x - 2, c.y - 2, 5, 5, kNeedle));
    }
}

TEST(DrellNeedleWaveScreen, TheTraceRunsFromItsBaseToItsTopRow) {
    const struct {
        std::uint32_t sample;
        int row;
    } cases[] = {{0, 420}, {234000, 186}, {900000, 186}, {100000, 320}};
    // Scale 2 gives one row per 1000: 100000 lands 100 rows above base row 420, 234000 reaches row
    // 186, and 900000 is clamped there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        Harness h;
        g_MeterScale = 2;
        ResetSampleHistory(12000, c.sample);
        for (int pass = 1; pass <= 3; ++pass) h.at(pass).ticks(kTick20ms);
        h.at(4).snapshot().stopRun();
        EXPECT_EQ(h.run(DrellNeedleWaveScreen), 0);
        EXPECT_EQ(h.snapshots().at(0).getPixel(300, c.row), kTrace);
    }
}

TEST(DrellNeedleWaveScreen, TheScaleKeyWrapsAndAKeyWhileItsLightIsOnOnlyPutsItOut) {
    Harness h;
    g_MeterScale = 6;
    h.at(1).key(KEY_F3);
    // The first press wraps 6 to 0 and lights the key. This one only clears the light, so the
    // scale stays 0 and no second tone sounds.
    h.at(2).key(KEY_F3);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(DrellNeedleWaveScreen), 0);
    EXPECT_EQ(g_MeterScale, 0);
    EXPECT_EQ(h.tone().tones().size(), 1u);
}

TEST(DrellNeedleWaveScreen, PlayStopHoldsTheTraceAndReleasesItAtTheNewest) {
    Harness h;
    ResetSampleHistory(12000, 0);
    h.at(1).key(KEY_F4);
    h.at(2).then([] { g_pSampleHistory->browseOffset = 3; }).ticks(testing_support::kTick100ms);
    // Seven 100 ms ticks separate the two presses, because a press while the key is lit would only
    // put the light out and leave the trace held.
    for (int pass = 3; pass <= 8; ++pass) h.at(pass).ticks(testing_support::kTick100ms);
    h.at(9).key(KEY_F4);
    h.at(10).stopRun();
    EXPECT_EQ(h.run(DrellNeedleWaveScreen), 0);
    EXPECT_EQ(g_pSampleHistory->hold, 0u);
    EXPECT_EQ(g_pSampleHistory->browseOffset, 0u);
    EXPECT_EQ(h.tone().tones().size(), 2u);
}

}  // namespace
