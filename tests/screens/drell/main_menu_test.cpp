/*
 * Checks how the main menu moves, chooses and draws its selection. The menu starts from
 * g_ScreenIndex, the knobs move the selection, and a choosing key ends the run with the tile's
 * number, which is also written back to g_ScreenIndex. Back ends the run and keeps the old index.
 */
#include <gtest/gtest.h>

#include "lcd/colour.h"
#include "lcd/screen_control.h"
#include "screens/common/key_codes.h"
#include "screens/drell/main_menu.h"
#include "tests/screens/drell/drell_fixture.h"

namespace {

using drell_test::Harness;
using testing_support::kTick200ms;

TEST(DrellMainMenu, TheKnobsMoveTheSelectionRoundAndAnyClickOrKnobPushChooses) {
    // A move of 0 means no knob turn. The selection wraps over eight tiles, 7 to 0 and 0 to 7, and
    // index 9, which has no tile, is taken as 0. Only the move beeps, so cases without one expect
    // no tone.
    const struct {
        std::uint16_t index;
        std::uint8_t move;
        std::uint8_t choose;
        std::int32_t chosen;
        std::size_t beeps;
    } cases[] = {
        {7, KEY_KNOB1_RIGHT, KEY_KNOB1_PUSH, 0, 1}, {0, KEY_KNOB2_LEFT, KEY_KNOB2_HOLD, 7, 1},
        {3, 0, KEY_F3, 3, 0},                      {2, KEY_KNOB2_RIGHT, KEY_KNOB1_HOLD, 3, 1},
        {9, 0, KEY_F1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Harness h;
        g_ScreenIndex = c.index;
        if (c.move != 0) h.at(1).key(c.move);
        h.at(2).key(c.choose);
        EXPECT_EQ(h.run(DrellMainMenu), c.chosen);
        EXPECT_EQ(g_ScreenIndex, c.chosen);
        EXPECT_EQ(h.tone().tones().size(), c.beeps);
    }
}

TEST(DrellMainMenu, BackLeavesTheIndexAndHeldSoftKeysDoNothing) {
    Harness h;
    g_ScreenIndex = 5;
    h.at(1).keys({KEY_F1_HOLD, KEY_F5_HOLD, KEY_F6, KEY_F6_HOLD, KEY_F7, KEY_F7_HOLD});
    // The six keys are queued together on pass 1; these empty passes leave room to take them one
    // at a time before Back arrives on pass 8.
    for (int pass = 2; pass <= 7; ++pass) h.at(pass);
    h.at(8).key(KEY_BACK);
    EXPECT_EQ(h.run(DrellMainMenu), SCREEN_RET_BACK);
    EXPECT_EQ(g_ScreenIndex, 5);
    EXPECT_TRUE(h.tone().tones().empty());
    EXPECT_GE(h.passes(), 8);
}

TEST(DrellMainMenu, TilesComposedOnTheSecondLayerReachThePanelAndTheSelectedOneRocks) {
    Harness h;
    g_ScreenIndex = 7;
    h.at(1).snapshot().ticks(kTick200ms);
    h.at(2).snapshot().ticks(kTick200ms);
    // No snapshot here: this third tick only brings the tile to its 8 px offset for the picture on
    // pass 4.
    h.at(3).ticks(kTick200ms);
    h.at(4).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellMainMenu), 0);
    const COLORREF first = ColorrefAt565Precision(0xF08232);
    const COLORREF config = ColorrefAt565Precision(0x404017);
    const platform::Canvas& rest = h.snapshots().at(0);
    EXPECT_EQ(rest.getPixel(60, 120), first);
    EXPECT_EQ(rest.getPixel(52, 120), 0x000000u);
    // Tile 7's cell lies at (460, 240): at rest its square starts 4 px in, then 0, then 8.
    EXPECT_EQ(rest.getPixel(463, 280), 0x000000u);
    // Column 463 is 3 px into the cell, so the square covers it only at offset 0. Column 545, 85
    // px in, is checked at offset 8.
    EXPECT_EQ(h.snapshots().at(1).getPixel(463, 280), config);
    EXPECT_EQ(h.snapshots().at(2).getPixel(463, 280), 0x000000u);
    EXPECT_EQ(h.snapshots().at(2).getPixel(545, 280), config);
    EXPECT_EQ(rest.getPixel(474, 340), 0xFFFFFFu) << "the selected name, \"Config\", on white";
    EXPECT_EQ(rest.getPixel(41, 180), 0x000000u) << "the others on black";
}

}  // namespace
