/*
 * Runs tiny screens under the scripted harness to check its promises: inputs arrive at the pass
 * they were scripted for, snapshots and tones are kept, and a run ends by flag or by watchdog. A
 * pass is one present, so the script advances only when the screen presents. Most tests share
 * g_port, which takes on the harness's canvas size and present target until that harness is
 * destroyed.
 */
#include "tests/support/screen_harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/tick_flags.h"
#include "platform/sleep.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace {

using testing_support::kTick200ms;
using testing_support::ScreenHarness;

LCD_PORT g_port;
// Needs a live harness, because presentTarget is null again once the harness is gone.
bool Present() { return g_port.presentTarget->present(g_port.canvas, 8, 4, {}); }

int g_ticksSeen = 0;
int g_kept = 0;  // state a screen keeps between visits
// Clears g_kept only. TinyScreen zeroes g_ticksSeen itself on entry, so the count can still be
// read after the run.
const testing_support::ScreenStateReset kResetKept([] { g_kept = 0; });

// Paints pixel (0, 0) black on F1, counts 200 ms ticks, leaves on the flags.
std::int32_t TinyScreen() {
    ++g_kept;
    g_ticksSeen = 0;
    for (;;) {
        if (TakeTick(g_Tick200ms)) ++g_ticksSeen;
        if (PopKey() == KEY_F1) {
            KeyBeep();
            LcdPlotRgb(0, 0, 0);
        }
        platform::sleepMs(20);
        Present();
        if (ScreenMustLeave(g_port)) return 0;
    }
}

std::int32_t EndlessScreen() {
    for (;;) Present();
}

TEST(ScreenHarness, DrivesAScreenFromItsScript) {
    g_kept = 7;
    ScreenHarness h(g_port, Present, 8, 4);
    EXPECT_EQ(g_kept, 0) << "registered resets run for every harness";
    // Inputs come with the present, so the loop reads them in its next turn. F1 of pass 1 is drawn
    // in turn 2: the first snapshot is still white, the second has the black pixel. The ticks of
    // passes 2 and 3 are counted in turns 3 and 4, before the stop of pass 4 is seen.
    h.at(1).key(KEY_F1).snapshot();
    h.at(2).ticks(kTick200ms).snapshot();
    h.at(3).ticks(kTick200ms).then([] { g_LcdWidth = 8; });
    h.at(4).stopRun();
    EXPECT_EQ(h.run(TinyScreen), 0);
    EXPECT_EQ(h.passes(), 4);
    EXPECT_EQ(g_ticksSeen, 2);
    ASSERT_EQ(h.snapshots().size(), 2u);
    EXPECT_EQ(h.snapshots()[0].getPixel(0, 0), 0xFFFFFFu) << "a snapshot shows the pass before its inputs";
    EXPECT_EQ(h.snapshots()[1].getPixel(0, 0), 0u);
    EXPECT_EQ(h.tone().tones(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1500, 100}}));
    EXPECT_EQ(h.sleeper().sleeps().size(), 4u) << "sleeps are recorded, not slept";
}

TEST(ScreenHarness, TheStopFlagEndsTheScreenToo) {
    ScreenHarness h(g_port, Present, 8, 4);
    h.at(2).then([] { g_port.stopFlag = 1; });
    EXPECT_EQ(h.run(TinyScreen), 0);
    EXPECT_EQ(h.passes(), 2);
}

TEST(ScreenHarness, TheWatchdogFailsAndEndsAScreenThatNeverEnds) {
    // The macro wants exactly one failure, carrying this text, so the checks inside the block must
    // pass. EndlessScreen never looks at the run flag; with a limit of 50, present 51 ends it.
    EXPECT_NONFATAL_FAILURE(
        {
            ScreenHarness h(g_port, Present, 8, 4, 0xFFFFFF, 50);
            h.at(1).stopRun();
            EXPECT_EQ(h.run(EndlessScreen), 0);
            EXPECT_TRUE(h.watchdogTripped());
            EXPECT_EQ(h.passes(), 51);
        },
        "did not end within 50 passes");
}

TEST(ScreenHarness, AStepThatNeverRanFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScreenHarness h(g_port, Present, 8, 4);
            h.at(1).stopRun();
            h.at(5).key(KEY_F2);
            h.run(TinyScreen);
        },
        "before the step of pass 5");
}

TEST(ScreenHarness, SizesAndFillsBothLayers) {
    ScreenHarness h(g_LcdPortDrell, PresentLcdDrell, 8, 4, 0x00C8C8C8);
    for (const platform::Canvas* layer : {&g_LcdPortDrell.canvas, &g_LcdPortDrell.layerCanvas}) {
        EXPECT_EQ(layer->width(), 8);
        EXPECT_EQ(layer->height(), 4);
        EXPECT_EQ(layer->getPixel(7, 3), 0x00C8C8C8u);
    }
}

TEST(ScreenHarness, PutsThePortAndDrawingTargetBack) {
    g_port.canvas.resize(3, 3);
    platform::Canvas* before = g_pLcdDC;
    {
        ScreenHarness h(g_port, Present, 8, 4);
        EXPECT_EQ(g_pLcdDC, &g_port.canvas);
        EXPECT_EQ(g_port.canvas.width(), 8);
        EXPECT_EQ(g_port.presentTarget, &h.sink());
    }
    EXPECT_EQ(g_pLcdDC, before);
    EXPECT_EQ(g_port.canvas.width(), 3);
    EXPECT_EQ(g_port.presentTarget, nullptr);
}

}  // namespace
