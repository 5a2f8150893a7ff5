/*
 * Drives the user setup screen with scripted keys and checks which row it marks, which settings it
 * changes and what it returns. Each test first scripts the harness by pass number, with keys,
 * snapshots and a stop, and only then runs the screen, which plays the script. A key pushed on one
 * pass is looked for in the snapshot of the next, where the marked row is found by its ground
 * colour. The settings are globals, so the fixture gives them known values before each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/hotair617/key_codes.h"
#include "screens/hotair617/user_setup.h"
#include "tests/support/colour_search.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::ScreenHarness;
using testing_support::ShowsColourIn;

// The screen keeps its row and direction between runs, so without this reset a test would start on
// the row an earlier one left.
const testing_support::ScreenStateReset kResetSetup(HotAir617ResetSetup);

constexpr auto kSelectedGround = Rgb565ToColorref(0x07FF);

// The row whose name is marked, or -1.
int SelectedRow(const platform::Canvas& canvas) {
    // Rows stand 32 pixels apart from y = 48, so row 1 starts at y = 80. The first marked row
    // wins.
    for (int row = 0; row < 7; ++row) {
        if (ShowsColourIn(canvas, 40, 48 + 32 * row, 120, 16, kSelectedGround)) return row;
    }
    return -1;
}

class HotAir617UserSetupTest : public ::testing::Test {
protected:
    // EachRowStepsItsSettingWithinItsRange also calls this by hand, once for each harness it
    // builds.
    void SetUp() override {
        g_Language = 0;
        g_LcdBrightness = 80;
        g_LcdSleepTime = 0;
        g_BeepOn = 1;
        g_HotAirHoseSet = 0;
        g_ScreenIndex = 0;
    }
    // Built with the fixture, before SetUp runs, so the reset done by its construction cannot undo
    // the values SetUp writes.
    ScreenHarness h_{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
};

// F2 does not wrap: from row 0 it walks down to row 5, then turns and walks back up.
TEST_F(HotAir617UserSetupTest, ItemWalksForthAndBack) {
    for (int pass = 1; pass <= 7; ++pass) h_.at(pass).key(KEY_F2);
    for (int pass = 2; pass <= 8; ++pass) h_.at(pass).snapshot();
    h_.at(8).stopRun();
    h_.run(HotAir617UserSetup);
    std::vector<int> rows;
    for (const auto& snapshot : h_.snapshots()) rows.push_back(SelectedRow(snapshot));
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5, 4, 3}));
}

// Pass numbers go on counting across runs: F1 ends the first run on pass 6, so pass 7 is the first
// of the second. F2 then goes from row 5 to 4; a screen that had forgotten its row would not get
// there.
TEST_F(HotAir617UserSetupTest, TheRowAndDirectionStayBetweenRuns) {
    for (int pass = 1; pass <= 5; ++pass) h_.at(pass).key(KEY_F2);
    h_.at(6).key(KEY_F1);
    h_.at(7).key(KEY_F2);
    h_.at(8).snapshot().stopRun();
    EXPECT_EQ(h_.run(HotAir617UserSetup), 1);
    h_.run(HotAir617UserSetup);
    EXPECT_EQ(SelectedRow(h_.snapshots()[0]), 4);
}

// Unlike F2, the knob stops at the ends. The left turn on row 0 and the sixth right turn on row 5
// give the two tones; the five moves between them are silent.
TEST_F(HotAir617UserSetupTest, TheUpperKnobBeepsAtBothEnds) {
    h_.at(1).key(KEY_KNOB1_LEFT);
    for (int pass = 2; pass <= 6; ++pass) h_.at(pass).key(KEY_KNOB1_RIGHT);
    h_.at(7).key(KEY_KNOB1_RIGHT);
    h_.at(8).snapshot().stopRun();
    h_.run(HotAir617UserSetup);
    EXPECT_EQ(SelectedRow(h_.snapshots()[0]), 5);
    EXPECT_EQ(h_.tone().tones().size(), 2u);
}

// The row serves both as the number of F2 presses that reach it and as the row expected at the
// end. A key of 0 means none is pushed, and the lambdas capture nothing so that they convert to
// plain function pointers.
struct StepCase {
    const char* what;
    int row;
    void (*setUp)();
    std::uint8_t key;
    bool (*done)();
};

const StepCase kStepCases[] = {
    {"brightness stays at 20", 1, [] { g_LcdBrightness = 20; }, KEY_F3, [] { return g_LcdBrightness == 20; }},
    {"brightness rises from 20", 1, [] { g_LcdBrightness = 20; }, KEY_KNOB2_RIGHT,
     [] { return g_LcdBrightness == 21; }},
    {"brightness stays at 100", 1, [] { g_LcdBrightness = 100; }, KEY_F4, [] { return g_LcdBrightness == 100; }},
    {"brightness from 0 only rises", 1, [] { g_LcdBrightness = 0; }, KEY_F3, [] { return g_LcdBrightness == 0; }},
    {"sleep stays at 3", 2, [] { g_LcdSleepTime = 3; }, KEY_F4_HOLD, [] { return g_LcdSleepTime == 3; }},
    {"sleep past 3 shown as 0", 2, [] { g_LcdSleepTime = 9; }, 0, [] { return g_LcdSleepTime == 0; }},
    {"beep toggles down", 3, [] {}, KEY_F3, [] { return g_BeepOn == 0; }},
    {"hose toggles up", 4, [] {}, KEY_F4, [] { return g_HotAirHoseSet == 1; }},
    {"GUI up to 2", 5, [] { g_ScreenIndex = 2; }, KEY_F4, [] { return g_ScreenIndex == 2; }},
    {"GUI down", 5, [] { g_ScreenIndex = 1; }, KEY_KNOB2_LEFT, [] { return g_ScreenIndex == 0; }},
    {"language toggles", 0, [] {}, KEY_F4, [] { return g_Language == 1; }},
};

TEST_F(HotAir617UserSetupTest, EachRowStepsItsSettingWithinItsRange) {
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.what);
        ScreenHarness h(g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320);  // resets the shared state and the walk
        // The order matters: the new harness resets the shared state, SetUp restores the defaults,
        // and only then may the case write its own start value.
        SetUp();
        c.setUp();
        // For row 3, F2 is pushed on passes 1 to 3, the case's key on pass 4, and pass 5 shows the
        // result.
        for (int pass = 1; pass <= c.row; ++pass) h.at(pass).key(KEY_F2);
        h.at(c.row + 1).snapshot();
        if (c.key != 0) h.at(c.row + 1).key(c.key);
        h.at(c.row + 2).snapshot().stopRun();
        h.run(HotAir617UserSetup);
        EXPECT_TRUE(c.done());
        EXPECT_EQ(SelectedRow(h.snapshots()[1]), c.row);
        EXPECT_EQ(g_SaveDelay, 0);
    }
}

TEST_F(HotAir617UserSetupTest, AChangedValueRedrawsItsRow) {
    h_.at(1).key(KEY_F2);
    h_.at(2).snapshot().key(KEY_F4);
    h_.at(3).snapshot().stopRun();
    h_.run(HotAir617UserSetup);
    const auto& before = h_.snapshots()[0];
    const auto& after = h_.snapshots()[1];
    bool changed = false;
    // The value's part of row 1, brightness, which F4 raises from 80.
    for (int y = 80; y < 96; ++y) {
        for (int x = 380; x < 440; ++x) changed = changed || before.getPixel(x, y) != after.getPixel(x, y);
    }
    EXPECT_TRUE(changed);
}

TEST_F(HotAir617UserSetupTest, TheGunCoolingLeavesWithTwo) {
    h_.at(1).key(KEY_HOTAIR_COOL);
    EXPECT_EQ(h_.run(HotAir617UserSetup), 2);
}

}  // namespace
