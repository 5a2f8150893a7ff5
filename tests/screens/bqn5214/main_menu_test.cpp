/*
 * Checks the main menu alone and then as part of the program's driver. The menu tests call the
 * menu function directly and look at the highlight, the screen index, the blink and the clock. The
 * driver tests go through ProgramPass, where leaving a screen leads to the menu and the menu's
 * choice decides what the next pass runs.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/bqn5214_program.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "screens/bqn5214/config_screen.h"
#include "screens/bqn5214/main_menu.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_driver.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214_test;
using testing_support::kSecondTick;

// Wraps the driver in a function without arguments, the form in which the harness takes the
// screens, so that g_ScreenIndex picks what runs.
std::int32_t ProgramPass() { return RunScreenPass(BQN5214Program()); }

TEST(BQN5214MainMenu, TheKnobsMoveTheHighlightAndWrapAtBothEnds) {
    struct Case {
        std::uint16_t from;
        std::uint8_t key;
        std::uint16_t to;
    };
    // The entries are numbered 0 to 6, so right from 6 gives 0 and left from 0 gives 6. A
    // selection of 9, past the list, also ends on 6 after a step left.
    const Case cases[] = {{6, KEY_KNOB1_RIGHT, 0}, {0, KEY_KNOB2_LEFT, 6}, {2, KEY_KNOB2_RIGHT, 3}, {9, KEY_KNOB1_LEFT, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Harness h;
        g_BQN5214State.menuSelection = c.from;
        h.at(1).key(c.key);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(BQN5214MainMenu), 0);
        EXPECT_EQ(g_BQN5214State.menuSelection, c.to);
        EXPECT_EQ(h.tone().tones(), Beeps({100}));
    }
}

TEST(BQN5214MainMenu, ASelectionRunsItsScreenAndAHeldKeyTheOneBefore) {
    struct Case {
        std::uint8_t key;
        std::int32_t result;
        std::uint16_t screenIndex;
    };
    // F3 and the knob push copy the selection, 4, into the screen index. A held key ignores the
    // selection: the index stays 2 and only the result tells which key it was.
    const Case cases[] = {{KEY_F3, 0, 4}, {KEY_KNOB2_PUSH, 0, 4}, {KEY_F2_HOLD, 1, 2}, {KEY_F4_HOLD, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.key});
        Harness h;
        g_ScreenIndex = 2;
        g_BQN5214State.menuSelection = 4;
        PushKey(c.key);  // a key queued before the menu acts in its first pass
        EXPECT_EQ(h.run(BQN5214MainMenu), c.result);
        EXPECT_EQ(g_ScreenIndex, c.screenIndex);
        EXPECT_TRUE(h.tone().tones().empty());
    }
}

// The highlighted name blinks on the menu's second: white first (invisible on the ground),
// then red.
TEST(BQN5214MainMenu, TheHighlightedNameBlinksWhiteThenRed) {
    Harness h;
    g_BQN5214State.menuSelection = 1;
    h.at(1).snapshot().ticks(kSecondTick);
    h.at(2).snapshot().ticks(kSecondTick);
    h.at(3).snapshot().stopRun();
    h.run(BQN5214MainMenu);
    // Covers the highlighted name's 64 x 16 cell. White on white leaves no red, so a count of zero
    // marks the white half of the blink.
    const auto nameRed = [&](int i) { return CountReddish(h.snapshots().at(static_cast<std::size_t>(i)), 118, 124, 64, 16); };
    EXPECT_GT(nameRed(0), 0);
    EXPECT_EQ(nameRed(1), 0);
    EXPECT_GT(nameRed(2), 0);
}

TEST(BQN5214MainMenu, TheWholeClockWithItsSecondsShowsBesideTheCrossedBuzzer) {
    Harness h;
    g_BeepOn = 0;
    g_ClockHour = 14;
    g_ClockMinute = 35;
    g_ClockSecond = 12;
    // One second tick passes before the first snapshot, so both snapshots show a clock drawn by a
    // tick. Between them the seconds go from 12 to 47, which changes both digits.
    h.at(1).ticks(kSecondTick);
    h.at(2).snapshot().then([] { g_ClockSecond = 47; }).ticks(kSecondTick);
    h.at(3).snapshot().stopRun();
    h.run(BQN5214MainMenu);
    // Hours, minutes and their two colons take six characters of 8 px, so the seconds start 48 px
    // into the clock and are 16 px wide.
    constexpr int kSecondsX = kMenuClockX + 6 * 8;
    // An assertion and not an expectation, since the comparison below would otherwise read past
    // the panel's right edge.
    ASSERT_LE(kSecondsX + 16, kPanelWidth);
    EXPECT_GT(DifferingPixels(h.snapshots().at(0), h.snapshots().at(1), kSecondsX, 10, 16, 16), 0);
    EXPECT_GT(CountColour(h.snapshots().at(1), kMenuBuzzerX + 8, 8, 8, 16, 0x8000), 0) << "the cross over the buzzer";
}

TEST(BQN5214Program, TheDriverRunsTheMenusChoiceAndTakesAnIndexPastTheTableAsTheNeedle) {
    Harness h;
    g_ScreenIndex = 7;
    h.at(1).snapshot().key(KEY_F5);
    // The same driver pass goes on into the menu after F5, so this key is the menu's: F1 confirms
    // entry 6, and the pass returns SCREEN_RET_MENU with the index already changed.
    h.at(2).then([] { g_BQN5214State.menuSelection = 6; }).key(KEY_F1);
    EXPECT_EQ(h.run(ProgramPass), SCREEN_RET_MENU);
    EXPECT_EQ(g_ScreenIndex, 6);
    // The Needle's meter: white above its black side bar.
    EXPECT_EQ(h.snapshots().at(0).getPixel(330, 130), Shown(0xFFFF));
    EXPECT_EQ(h.snapshots().at(0).getPixel(338, 150), Shown(0x0000));
    // The harness counts passes on across runs, so the second run is scheduled at 3 and 4. The
    // selection moving from 3 to 2 is the sign that index 6 ran the configuration screen.
    g_BQN5214State.configItem = 3;
    h.at(3).key(KEY_F1);
    h.at(4).stopRun();
    h.run(ProgramPass);
    EXPECT_EQ(g_BQN5214State.configItem, 2) << "Config ran and moved its selection";
}

TEST(BQN5214Program, TheDefaultsAreWrittenBeforeTheFirstScreen) {
    Harness h;
    // A value unlike the defaults, so that a write to this memory would show.
    g_MemoryVolt[0] = 1234;
    BQN5214Program().writeDefaults();
    EXPECT_EQ(g_SetVoltage, 5000);
    EXPECT_EQ(g_SetCurrent, 4000);
    EXPECT_EQ(g_Language, 1);
    EXPECT_EQ(g_ProtectVoltage, 5000);
    EXPECT_EQ(g_MemoryPairs[8], 5000);
    EXPECT_EQ(g_MemoryPairs[9], 5000);
    EXPECT_EQ(g_MemoryVolt[0], 1234) << "the screens' memories are left as they are";
}

}  // namespace
