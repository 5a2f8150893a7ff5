/*
 * Checks the option list of the Drell configuration at two levels. The item functions are called
 * directly to see how a setting steps, is corrected and is shown as text. The whole screen is then
 * run under the harness to see paging, beeps, redrawing and return codes. Settings and the
 * selected item are globals, so each test sets those it depends on before it steps or runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "lcd/colour.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/drell/config_items.h"
#include "screens/drell/config_screen.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/main_menu.h"
#include "tests/screens/drell/drell_fixture.h"

namespace {

using drell_test::Harness;

// The values are positions in the option list, counted from 0, and are passed to the item
// functions as plain ints.
enum Item { kProtect = 3, kBrightness = 4, kScreenOff = 5, kBuzzer = 6, kThreshold = 8 };

TEST(DrellConfigItems, StepsStopAtTheirEndsAndValuesComeIntoRange) {
    struct Case {
        const char* what;
        int item;
        std::function<void()> before;
        bool up;
        const char* shown;  // after the step
        std::size_t beeps;
    };
    // A value outside its range is corrected first and then stepped: brightness 0 becomes 50 and
    // then 51, protection 50 becomes 5500 and then 5600, threshold 12 becomes 20 and then 21. At a
    // limit the value stays, but only brightness beeps about it.
    const Case cases[] = {
        {"brightness at 20 refuses down", kBrightness, [] { g_LcdBrightness = 20; }, false, " 20%", 1},
        {"brightness at 100 refuses up", kBrightness, [] { g_LcdBrightness = 100; }, true, "100%", 1},
        {"brightness 0 is brought to 50", kBrightness, [] { g_LcdBrightness = 0; }, true, " 51%", 0},
        {"screen off from stay-on", kScreenOff, [] { g_ScreenOffMinutes = 0; }, true, "  1 Mins", 0},
        {"screen off at 20", kScreenOff, [] { g_ScreenOffMinutes = 20; }, true, " 20 Mins", 0},
        {"protection from 100 stays", kProtect, [] { g_ProtectVoltage = 100; }, false, "0.10V", 0},
        {"protection at the top stays", kProtect, [] { g_ProtectVoltage = 8400; }, true, "8.40V", 0},
        {"protection below 100 restarts at 5.5 V", kProtect, [] { g_ProtectVoltage = 50; }, true, "5.60V", 0},
        {"threshold at 20 stays", kThreshold, [] { g_ShortThreshold = 20; }, false, " 20R", 0},
        {"threshold at 200 stays", kThreshold, [] { g_ShortThreshold = 200; }, true, "200R", 0},
        {"threshold below 20 is raised first", kThreshold, [] { g_ShortThreshold = 12; }, true, " 21R", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each case, so the beep count starts from zero.
        testing_support::RecordingTone tone;
        g_Language = 0;
        c.before();
        DrellConfigStep(c.item, c.up);
        EXPECT_STREQ(DrellConfigValueOf(c.item).text, c.shown);
        EXPECT_EQ(tone.tones().size(), c.beeps);
    }
}

TEST(DrellConfigItems, DrawingStoresTheCorrectedValues) {
    g_ProtectVoltage = 0;
    g_ScreenOffMinutes = 0;
    g_Language = 5;
    // Asking for the text also writes the corrected settings back, and the language is corrected
    // even though another item is asked for. The 0 in g_ScreenOffMinutes is a valid setting and
    // shows as staying on.
    EXPECT_STREQ(DrellConfigValueOf(kProtect).text, "5.50V");
    EXPECT_EQ(g_ProtectVoltage, 5500);
    EXPECT_EQ(g_Language, 1);
    g_Language = 0;
    EXPECT_STREQ(DrellConfigValueOf(kScreenOff).text, "Stay On");
}

TEST(DrellConfigItems, TurningTheBuzzerOnSoundsItAndOffIsSilent) {
    testing_support::RecordingTone tone;
    g_BeepOn = 0;
    DrellConfigStep(kBuzzer, true);
    ASSERT_EQ(tone.tones().size(), 1u);
    EXPECT_EQ(tone.tones()[0].second, 300u);
    // The same direction again turns the buzzer off, so this item toggles. The count staying at 1
    // shows that switching off adds no tone.
    DrellConfigStep(kBuzzer, true);
    EXPECT_EQ(tone.tones().size(), 1u);
}

bool RowSelected(const platform::Canvas& panel, int row) {
    // Rows are 60 pixels high and the sample lies 8 below the row's top, so row 6 is read at y =
    // 368. A selected row is red there.
    return panel.getPixel(300, 60 * row + 8) == ColorrefAt565Precision(0x0000FF);
}

TEST(DrellConfigScreen, TheListTurnsItsPageBetweenTheSeventhAndEighthOptions) {
    Harness h;
    // A page holds seven rows, so item 6 is the last of the first page. F3 moves to item 7, shown
    // as row 0 of the next page, and one knob step left brings back item 6 in row 6. Each snapshot
    // shows the panel before the key of its own pass.
    g_DrellState.configItem = 6;
    h.at(1).snapshot().key(KEY_F3);
    h.at(2).snapshot().key(KEY_KNOB1_LEFT);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellConfigScreen), 0);
    EXPECT_TRUE(RowSelected(h.snapshots().at(0), 6));
    EXPECT_TRUE(RowSelected(h.snapshots().at(1), 0));
    EXPECT_FALSE(RowSelected(h.snapshots().at(1), 6));
    EXPECT_TRUE(RowSelected(h.snapshots().at(2), 6));
    EXPECT_EQ(g_DrellState.configItem, 6);
}

TEST(DrellConfigScreen, TheEndsOfTheListBeep) {
    // Items 0 and 9 are the two ends: a step outwards keeps the selection and beeps once.
    for (auto [item, key] : {std::pair{0, KEY_KNOB1_LEFT}, std::pair{9, KEY_KNOB1_RIGHT}}) {
        Harness h;
        g_DrellState.configItem = item;
        h.at(1).key(key);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(DrellConfigScreen), 0);
        EXPECT_EQ(g_DrellState.configItem, item);
        EXPECT_EQ(h.tone().tones().size(), 1u);
    }
}

platform::Canvas ConfigDrawnFresh() {
    Harness h;
    h.at(1).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellConfigScreen), 0);
    return h.snapshots().at(0);
}

// Whatever was on the panel before, the screen draws the same pixels as on an empty one.
TEST(DrellConfigScreen, EnteredFromTheMenuOrAfterALanguageChangeItDrawsAsFresh) {
    const platform::Canvas fresh = ConfigDrawnFresh();
    {
        SCOPED_TRACE("from the menu");
        Harness h;
        h.at(1).stopRun();
        h.run(DrellMainMenu);
        // The same harness runs both screens, so the menu's pixels are still on the panel when
        // this one starts. Passes are counted on across runs, which makes its first pass number 2.
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(DrellConfigScreen), 0);
        EXPECT_TRUE(drell_test::SameRegion(h.snapshots().at(0), fresh, 0, 0, 800, 480));
    }
    {
        SCOPED_TRACE("the language changed and back");
        Harness h;
        g_DrellState.configItem = 0;
        // Item 0 is the language. Two steps the same way lead through the other language and back
        // to the first, so any leftover from the language in between would show against the fresh
        // panel.
        h.at(1).key(KEY_KNOB2_RIGHT);
        h.at(2).key(KEY_KNOB2_RIGHT);
        h.at(3).snapshot().stopRun();
        EXPECT_EQ(h.run(DrellConfigScreen), 0);
        EXPECT_TRUE(drell_test::SameRegion(h.snapshots().at(0), fresh, 0, 0, 800, 480));
    }
}

TEST(DrellConfigScreen, SaveAndEscLeavesForTheMenuAndBackLeavesBack) {
    for (auto [key, result] : {std::pair{KEY_F1, SCREEN_RET_MENU}, std::pair{KEY_BACK, SCREEN_RET_BACK}}) {
        Harness h;
        // No stop is scripted: the key itself has to end the screen, and the result tells the
        // caller where to go next.
        h.at(1).key(key);
        EXPECT_EQ(h.run(DrellConfigScreen), result);
        EXPECT_TRUE(h.tone().tones().empty());
    }
}

}  // namespace
