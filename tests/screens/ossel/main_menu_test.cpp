/*
 * Drives the Ossel main menu through scripted passes of the harness, checking the tile selection,
 * the returned number and the pixels drawn. Keys and ticks are queued with at() before run()
 * starts, and a run lasts until a key leaves the menu or stopRun() drops it. The selection lives
 * in g_OsselState, so a test can place it before the run and read it afterwards.
 */
#include "screens/ossel/main_menu.h"

#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/ossel/ossel_screen_state.h"
#include "tests/screens/ossel/ossel_fixture.h"

namespace {

using ossel_test::Beeps;
using ossel_test::Harness;
using testing_support::kSecondTick;

TEST(OsselMainMenu, KnobsWrapAroundTheTenTiles) {
    const struct {
        std::uint16_t from;
        std::uint8_t key;
        std::uint16_t to;
    } cases[] = {{9, KEY_KNOB1_RIGHT, 0}, {0, KEY_KNOB2_LEFT, 9}, {4, KEY_KNOB2_RIGHT, 5}, {5, KEY_KNOB1_LEFT, 4}};
    for (const auto& c : cases) {
        Harness h;
        g_OsselState.menuSelection = c.from;
        h.at(1).key(c.key);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(OsselMainMenu), 0);
        EXPECT_EQ(g_OsselState.menuSelection, c.to);
        EXPECT_EQ(h.tone().tones(), Beeps({100}));
    }
}

// A held F3 returns 4 and must leave g_ScreenIndex at 2; only the push stores the selected tile,
// 7, there.
TEST(OsselMainMenu, AClickRunsTheSelectionAndAHeldKeyGoesBack) {
    Harness h;
    g_ScreenIndex = 2;
    g_OsselState.menuSelection = 7;
    h.at(1).key(KEY_F3_HOLD);
    EXPECT_EQ(h.run(OsselMainMenu), 4);
    EXPECT_EQ(g_ScreenIndex, 2) << "the driver runs the screen that called the menu";
    h.at(2).key(KEY_KNOB2_PUSH);
    EXPECT_EQ(h.run(OsselMainMenu), 0);
    EXPECT_EQ(g_ScreenIndex, 7);
}

TEST(OsselMainMenu, TheWholeClockStandsOnThePanelBesideTheSpeaker) {
    Harness h;
    g_ClockHour = 14;
    g_ClockMinute = 35;
    g_ClockSecond = 48;
    h.at(1).snapshot().ticks(kSecondTick);
    h.at(2).snapshot().stopRun();
    h.run(OsselMainMenu);
    const platform::Canvas& before = h.snapshots().at(0);
    const platform::Canvas& after = h.snapshots().at(1);
    // Columns of the title bar the clock inked, and whether it touched the speaker's 16 x 16.
    int firstInk = -1;
    int lastInk = -1;
    bool speakerKept = true;
    for (int x = 0; x < 480; ++x) {
        for (int y = 0; y < 40; ++y) {
            // Only pixels that differ between the two pictures count as clock ink. With x as the
            // outer loop, the first hit is the leftmost inked column and the last hit the
            // rightmost.
            if (after.getPixel(x, y) == before.getPixel(x, y)) continue;
            if (firstInk < 0) firstInk = x;
            lastInk = x;
            if (x >= 420 && x < 436 && y >= 8 && y < 24) speakerKept = false;
        }
    }
    ASSERT_GE(firstInk, 0) << "no clock";
    // "14:35:48" in 8 x 16 cells: the last cell's ink ends within it, seven cells from the first.
    EXPECT_GE(lastInk - firstInk, 7 * 8 - 8) << "the seconds are cut off";
    EXPECT_LT(lastInk, 480);
    EXPECT_TRUE(speakerKept);
}

}  // namespace
