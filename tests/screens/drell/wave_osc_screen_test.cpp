/*
 * Fills the sample history, runs the waveform screen through scripted passes and looks for the
 * trace colour at exact pixels. Further tests cover holding and browsing the trace, the scale keys
 * and the shared controls. Hold and browse offset live in g_pSampleHistory, which outlasts a run,
 * so they can be read afterwards and carried into a second run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lcd/colour.h"
#include "lcd/sample_history.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/common/toast.h"
#include "screens/drell/wave_osc_screen.h"
#include "tests/screens/drell/drell_fixture.h"

namespace {

using drell_test::Harness;
using drell_test::SameRegion;
using drell_test::ShowsInk;
using testing_support::kTick20ms;

constexpr COLORREF kTrace = 0x0000FF;  // lines keep their colour unchanged

// Three 20 ms ticks draw the trace once; the snapshot of pass 4 shows it.
void DrawTraceOnce(Harness& h) {
    for (int pass = 1; pass <= 3; ++pass) h.at(pass).ticks(kTick20ms);
    h.at(4).snapshot().stopRun();
}

TEST(DrellWaveScreen, AtEveryScaleACurrentPlotsOnTheGridRowItsLabelNames) {
    // What one label step reads at each scale: " 50" uA, "10" mA, " 50" mA, "0.1" A, "0.5" A,
    // "1.0" A, "2.0" A; label i stands beside grid row 310 - 60 i.
    const std::uint32_t steps[] = {50, 10000, 50000, 100000, 500000, 1000000, 2000000};
    for (std::uint8_t scale = 0; scale < 7; ++scale) {
        for (int label = 0; label < 5; ++label) {
            SCOPED_TRACE(testing::Message() << "scale " << int{scale} << ", label " << label);
            const int row = 310 - 60 * label;
            Harness h;
            // A history of one repeated current gives a flat trace, so a single column tells its
            // height. At scale 2, label 1 stands for 50000 * 2 = 100000 uA and must lie on row 310
            // - 60 = 250.
            ResetSampleHistory(12000, steps[scale] * static_cast<std::uint32_t>(label + 1));
            g_MeterScale = scale;
            DrawTraceOnce(h);
            EXPECT_EQ(h.run(DrellWaveScreen), 0);
            const platform::Canvas& panel = h.snapshots().at(0);
            EXPECT_EQ(panel.getPixel(203, row), kTrace);
            // The rows just above and below must be free of the trace colour, which pins the line
            // to one pixel and catches an error of a single row.
            EXPECT_NE(panel.getPixel(203, row - 1), kTrace);
            EXPECT_NE(panel.getPixel(203, row + 1), kTrace);
            EXPECT_TRUE(ShowsInk(panel, 8, row - 8, 32, 16, 0xC0C0C0));
        }
    }
}

TEST(DrellWaveScreen, TheTraceStaysInsideThePlot) {
    // Rows follow 370 - 60 * sample / step, kept within 10 and 369. Zero would fall on 370 and is
    // held at 369, and 300000 uA at scale 2 is six steps and lands on 10. Scale 9 is outside the
    // seven scales and plots like scale 0, where 100 uA is two steps of 50 and gives 250.
    const struct {
        std::uint8_t scale;
        std::uint32_t sample;
        int row;
    } cases[] = {
        {0, 0, 369}, {2, 400, 369}, {2, 300000, 10}, {1, 20000000, 10}, {9, 100, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << int{c.scale} << ", " << c.sample << " uA");
        Harness h;
        ResetSampleHistory(12000, c.sample);
        g_MeterScale = c.scale;
        DrawTraceOnce(h);
        EXPECT_EQ(h.run(DrellWaveScreen), 0);
        EXPECT_EQ(h.snapshots().at(0).getPixel(203, c.row), kTrace);
    }
}

TEST(DrellWaveScreen, AHeldTraceBrowsesBackFiftySamplesATurn) {
    Harness h;
    g_MeterScale = 2;
    ResetSampleHistory(12000, 0);
    // A single 50 mA sample among zeros, one label step at scale 2, stands out on row 310 and can
    // be followed as the view moves.
    PushSample(12000, 50000);
    for (int i = 0; i < 51; ++i) PushSample(12000, 0);
    h.at(1).key(KEY_F5);
    h.at(2).snapshot().key(KEY_KNOB1_LEFT);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWaveScreen), 0);
    EXPECT_EQ(h.snapshots().at(0).getPixel(454, 310), kTrace);
    EXPECT_TRUE(ShowsInk(h.snapshots().at(0), 640, 30, 120, 20, 0x00FF00));
    // One turn moved the peak from x 454 to 754, which is 300 pixels for fifty samples, or six
    // pixels each. The offset grew by only 1, so it counts turns and not samples.
    EXPECT_EQ(h.snapshots().at(1).getPixel(754, 310), kTrace);
    EXPECT_NE(h.snapshots().at(1).getPixel(454, 310), kTrace);
    EXPECT_EQ(g_pSampleHistory->browseOffset, 1u);
}

TEST(DrellWaveScreen, BrowsingStopsAtTheNewestAndAtTheOldestWindow) {
    // Turning either knob left goes to older samples and right to newer ones, between offsets 0
    // and 115. The beeps cover the whole run including the F5 that holds the trace, so a refused
    // turn shows as 2 where an accepted one gives 1.
    const struct {
        std::uint32_t offset;
        std::uint8_t key;
        std::uint32_t after;
        std::size_t beeps;
    } cases[] = {
        {0, KEY_KNOB1_RIGHT, 0, 2}, {0, KEY_KNOB2_LEFT, 1, 1},     {115, KEY_KNOB1_LEFT, 115, 2},
        {114, KEY_KNOB1_LEFT, 115, 1}, {115, KEY_KNOB2_RIGHT, 114, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        Harness h;
        ResetSampleHistory(12000, 0);
        h.at(1).key(KEY_F5);
        // Writes the offset after F5 has taken the hold and before the knob turns, which reaches
        // the oldest window without 115 turns.
        h.at(2).then([&] { g_pSampleHistory->browseOffset = c.offset; }).key(c.key);
        h.at(3).stopRun();
        // While the trace is held the knobs browse, so the set voltage must come through the run
        // unchanged.
        const std::uint16_t voltage = g_SetVoltage;
        EXPECT_EQ(h.run(DrellWaveScreen), 0);
        EXPECT_EQ(g_pSampleHistory->browseOffset, c.after);
        EXPECT_EQ(h.tone().tones().size(), c.beeps);
        EXPECT_EQ(g_SetVoltage, voltage);
    }
}

TEST(DrellWaveScreen, LeavingHeldKeepsTheHoldAndComingBackReleasesIt) {
    Harness h;
    ResetSampleHistory(12000, 0);
    h.at(1).key(KEY_F5);
    h.at(2).then([] { g_pSampleHistory->browseOffset = 3; }).key(KEY_F2);
    EXPECT_EQ(h.run(DrellWaveScreen), SCREEN_RET_MENU);
    EXPECT_EQ(g_pSampleHistory->hold, 1u);
    // Pass 3 falls in the second call of run on the same harness, so the hold and the offset of 3
    // left by the first call are what the screen finds when it starts again.
    h.at(3).stopRun();
    EXPECT_EQ(h.run(DrellWaveScreen), 0);
    EXPECT_EQ(g_pSampleHistory->hold, 0u);
    EXPECT_EQ(g_pSampleHistory->browseOffset, 0u);
}

// Starts each scale on its last value, 6 and 2, so that one key press must wrap it to 0. The label
// columns at both edges are then compared with a screen that started at 0, which would reveal
// remains of the old labels.
TEST(DrellWaveScreen, TheScaleKeysWrapAndRedrawTheirLabels) {
    Harness fresh;
    g_MeterScale = 0;
    g_WaveVoltScale = 0;
    fresh.at(1).snapshot().stopRun();
    EXPECT_EQ(fresh.run(DrellWaveScreen), 0);

    Harness h;
    g_MeterScale = 6;
    g_WaveVoltScale = 2;
    h.at(1).keys({KEY_F3});
    h.at(2).key(KEY_F4_HOLD);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWaveScreen), 0);
    EXPECT_EQ(g_MeterScale, 0);
    EXPECT_EQ(g_WaveVoltScale, 0);
    EXPECT_TRUE(SameRegion(h.snapshots().at(0), fresh.snapshots().at(0), 0, 10, 40, 360));
    EXPECT_TRUE(SameRegion(h.snapshots().at(0), fresh.snapshots().at(0), 760, 10, 40, 360));
    EXPECT_TRUE(ShowsInk(h.snapshots().at(0), 481, 460, 150, 10, 0xC0C0C0));  // F4 held: hold colour
}

TEST(DrellWaveScreen, ItsControlsPostNoToasts) {
    // A sub-mode of 1 turns the function keys into memory keys. The checks lean on starting values
    // that the test does not set itself: an output that is on, a set voltage of 12000 and a stored
    // voltage of 4000.
    const struct {
        const char* what;
        std::uint8_t subMode;
        std::uint8_t key;
        std::size_t beeps;
        std::function<bool()> done;
    } cases[] = {
        {"F6 held does nothing", 0, KEY_F6_HOLD, 0, [] { return g_OutputOn == 1; }},
        {"F6 switches the output", 0, KEY_F6, 1, [] { return g_OutputOn == 0; }},
        {"a held memory key stores", 1, KEY_F3_HOLD, 1, [] { return g_MemoryVolt[1] == 12000; }},
        {"a memory click recalls", 1, KEY_F5, 1, [] { return g_SetVoltage == 4000; }},
        {"a locked knob's push still steps", 0, KEY_KNOB1_PUSH, 1, [] { return g_VoltKnobStep == 1; }},
        {"the knob hold locks", 0, KEY_KNOB2_HOLD, 1, [] { return g_CurrKnobLock == 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_SubMode = c.subMode;
        // Locked in every row, but it matters to the KEY_KNOB1_PUSH row: on this screen the push
        // still changes the step, with a single beep and no toast.
        g_VoltKnobLock = 1;
        h.at(1).key(c.key);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(DrellWaveScreen), 0);
        EXPECT_TRUE(c.done());
        EXPECT_EQ(h.tone().tones().size(), c.beeps);
        EXPECT_EQ(g_ToastCountdown, 0);
    }
}

}  // namespace
