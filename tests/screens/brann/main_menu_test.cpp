/*
 * Runs the menu against scripted keys and checks the selection, the screen it opens, the beeps and
 * the drawn pixels. A test sets the globals first, scripts keys, snapshots and the stop by pass
 * number, and then runs the menu. It returns 0 both when a key opens a screen and when it is
 * stopped, so the screen chosen is read from g_ScreenIndex.
 */
#include "screens/brann/main_menu.h"

#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/common/key_codes.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Beeps;
using brann_test::Harness;
using brann_test::PixelAt;
using brann_test::SameFrame;

// Right from tile 9 gives 0 and left from 0 gives 9, while the moves between 4 and 5 show that
// inner tiles step by one. Either way the knob makes a single tone of 100.
TEST(BrannMainMenu, TheKnobWrapsAroundTheTenTilesWithABeep) {
    const struct {
        std::uint16_t from;
        std::uint8_t key;
        std::uint16_t to;
    } cases[] = {{9, KEY_KNOB1_RIGHT, 0}, {0, KEY_KNOB1_LEFT, 9}, {4, KEY_KNOB1_RIGHT, 5}, {5, KEY_KNOB1_LEFT, 4}};
    for (const auto& c : cases) {
        Harness h;
        g_BrannState.menuSelection = c.from;
        h.at(1).key(c.key);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(BrannMainMenu), 0);
        EXPECT_EQ(g_BrannState.menuSelection, c.to);
        EXPECT_EQ(h.tone().tones(), Beeps({100}));
    }
}

// The selection is 7, which none of the held keys opens, so a hold that opened the selected tile
// instead of its shortcut would show. The short presses and the knob push must all open 7.
TEST(BrannMainMenu, HeldSoftKeysOpenTheShortcutsAndClicksTheSelection) {
    const struct {
        std::uint8_t key;
        std::uint16_t screen;
    } cases[] = {{KEY_F1_HOLD, 2}, {KEY_F2_HOLD, 4}, {KEY_F3_HOLD, 3}, {KEY_F4_HOLD, 8}, {KEY_F1, 7},
                 {KEY_F2, 7},      {KEY_F3, 7},      {KEY_F4, 7},      {KEY_KNOB1_PUSH, 7}};
    for (const auto& c : cases) {
        Harness h;
        g_BrannState.menuSelection = 7;
        g_ScreenIndex = 0;
        h.at(1).key(c.key);
        EXPECT_EQ(h.run(BrannMainMenu), 0);
        EXPECT_EQ(g_ScreenIndex, c.screen) << int{c.key};
        // No stop is scripted here: the key itself has to end the menu on the pass that delivers
        // it, and without a beep.
        EXPECT_EQ(h.passes(), 1);
        EXPECT_TRUE(h.tone().tones().empty());
    }
}

TEST(BrannMainMenu, OtherKeysDoNothingAndMakeNoSound) {
    Harness h;
    g_BrannState.menuSelection = 3;
    // Differs from the selection of 3, so a key that wrongly opened the selected tile would change
    // it.
    g_ScreenIndex = 5;
    for (std::uint8_t key = 9; key <= 20; ++key) h.at(1).key(key);
    for (const std::uint8_t key : {KEY_KNOB1_HOLD, KEY_KNOB2_RIGHT, KEY_KNOB2_PUSH, std::uint8_t{29}, std::uint8_t{200}}) {
        h.at(1).key(key);
    }
    // The loops above queue 17 keys on pass 1. Running to pass 20 leaves a pass for each of them,
    // even if the menu takes only one key a pass.
    h.at(20).stopRun();
    EXPECT_EQ(h.run(BrannMainMenu), 0);
    EXPECT_EQ(h.passes(), 20);
    EXPECT_EQ(g_BrannState.menuSelection, 3);
    EXPECT_EQ(g_ScreenIndex, 5);
    EXPECT_TRUE(h.tone().tones().empty());
}

// Tile 4's description is wider than the panel; centred it would start left of 0 and wrap.
TEST(BrannMainMenu, AWideDescriptionStartsAtTheLeftEdge) {
    Harness h;
    g_Language = 0;
    g_BrannState.menuSelection = 4;
    h.at(1).snapshot().stopRun();
    h.run(BrannMainMenu);
    const platform::Canvas& frame = h.snapshots().at(0);
    bool redAtLeft = false;
    // Looks for red (0xF800 in RGB565) in the first eight columns of rows 220 to 235. Text that
    // began left of 0 and wrapped would leave this corner without its first letters.
    for (int y = 220; y < 236; ++y) {
        for (int x = 0; x < 8; ++x) redAtLeft = redAtLeft || PixelAt(frame, x, y) == 0xF800;
    }
    EXPECT_TRUE(redAtLeft);
}

// Gives the menu's frame on a tile, reached directly when key is 0 or by one key press otherwise.
// The press needs a pass of its own, so the snapshot then moves from pass 1 to pass 2.
platform::Canvas MenuOpenedOn(std::uint8_t language, std::uint16_t tile, std::uint8_t key) {
    Harness h;
    g_Language = language;
    g_BrannState.menuSelection = tile;
    const int drawn = key == 0 ? 1 : 2;
    if (key != 0) h.at(1).key(key);
    h.at(drawn).snapshot().stopRun();
    h.run(BrannMainMenu);
    return h.snapshots().at(0);
}

// A knob move clears the old description's row first: tile 4's is wider than the panel and
// every neighbour's is shorter, so anything it leaves shows beside the new one.
TEST(BrannMainMenu, AKnobMoveShowsTheMenuAsOpenedOnTheNewTile) {
    const struct {
        std::uint8_t language;
        std::uint16_t from;
        std::uint8_t key;
        std::uint16_t to;
    } cases[] = {{0, 4, KEY_KNOB1_RIGHT, 5}, {0, 4, KEY_KNOB1_LEFT, 3}, {1, 4, KEY_KNOB1_RIGHT, 5},
                 {1, 4, KEY_KNOB1_LEFT, 3}};
    for (const auto& c : cases) {
        EXPECT_TRUE(SameFrame(MenuOpenedOn(c.language, c.from, c.key), MenuOpenedOn(c.language, c.to, 0)))
            << "language " << int{c.language} << ", " << c.from << " to " << c.to;
    }
}

// With ten tiles, 12 is out of range; the push must open tile 0 and not store 12 as the screen.
TEST(BrannMainMenu, ASelectionPastTheTilesIsTheFirst) {
    Harness h;
    g_BrannState.menuSelection = 12;
    h.at(1).key(KEY_KNOB1_PUSH);
    h.run(BrannMainMenu);
    EXPECT_EQ(g_ScreenIndex, 0);
}

TEST(BrannMainMenu, ADroppedRunOrStopFlagEndsTheMenu) {
    Harness h;
    h.at(1).then([] { g_LcdPortBrann.stopFlag = 1; });
    EXPECT_EQ(h.run(BrannMainMenu), 0);
    EXPECT_EQ(h.passes(), 1);
    // The flag is a global, so it is cleared here to keep it from ending a later run at once.
    g_LcdPortBrann.stopFlag = 0;
}

}  // namespace
