/*
 * Drives the configuration page by keys and checks the selected row, the stored settings, the
 * tones and the drawn frames. The selection lives in a walk state holding a row and a second flag,
 * which tests preset after building the harness to start at a chosen item. Keys are then fed at
 * numbered passes, and the stop pass comes after them so that they are handled before the results
 * are read.
 */
#include "screens/brann/config_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/common/key_codes.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Beeps;
using brann_test::Harness;
using brann_test::PixelAt;

// Whether a row of the page is drawn: its ground, 0x0400 lit or 0x2104 plain.
bool RowShown(const platform::Canvas& frame, int row) { return PixelAt(frame, 310, 30 + 26 * row + 2) != 0; }

// The row is recorded before that pass's key takes effect, so the first entry is the starting row
// 0. The walk turns round at 9 and at 0 without repeating either end, which the row alone could
// not decide: row 5 is followed by 6 on the way out and by 4 on the way back.
TEST(BrannConfigScreen, F2WalksForwardAndBackAcrossBothPages) {
    Harness h;
    std::vector<std::int32_t> seen;
    for (int pass = 1; pass <= 21; ++pass) {
        h.at(pass).then([&] { seen.push_back(g_BrannState.configWalk.row); }).key(KEY_F2);
    }
    // Passes 6 and 7 show items 5 and 6, the two sides of the page boundary.
    h.at(6).snapshot();
    h.at(7).snapshot();
    h.at(16).snapshot();
    h.at(22).stopRun();
    h.run(BrannConfigScreen);
    const std::vector<std::int32_t> walk{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2};
    EXPECT_EQ(seen, walk);
    const auto& frames = h.snapshots();
    // Row 5 is probed at y = 30 + 26 * 5 + 2 = 162, which is black when the page has no sixth row.
    EXPECT_TRUE(RowShown(frames.at(0), 5)) << "page 1 at item 5";
    EXPECT_FALSE(RowShown(frames.at(1), 5)) << "page 2 at item 6 has four rows";
    EXPECT_TRUE(RowShown(frames.at(2), 5)) << "page 1 again at item 5";
}

struct Step {
    std::int32_t item;
    std::uint8_t key;
};

// Each case sets one of `wide` and `narrow` and leaves the other null, because the settings differ
// in width. A value outside the range is pulled back to it, as 30 becomes 20, while brightness 0
// steps to 1 and does not jump to the lower stop of 10.
TEST(BrannConfigScreen, ValuesStepWithinTheirRanges) {
    const struct {
        const char* name;
        std::int32_t item;
        SharedValue<std::uint16_t>* wide;
        SharedValue<std::uint8_t>* narrow;
        std::uint16_t from;
        std::uint8_t key;
        std::uint16_t to;
    } cases[] = {
        {"brightness top", 3, &g_LcdBrightness, nullptr, 100, KEY_F4, 100},
        {"brightness bottom", 3, &g_LcdBrightness, nullptr, 10, KEY_F3, 10},
        {"brightness from 0", 3, &g_LcdBrightness, nullptr, 0, KEY_KNOB1_RIGHT, 1},
        {"screen off top", 4, nullptr, &g_ScreenOffMinutes, 20, KEY_F4, 20},
        {"screen off bottom", 4, nullptr, &g_ScreenOffMinutes, 0, KEY_F3, 0},
        {"protect from unprotected", 2, nullptr, &g_ShortPeriod, 0, KEY_F4, 1},
        {"protect past 20", 2, nullptr, &g_ShortPeriod, 30, KEY_F4, 20},
        {"box number", 8, &g_BoxNumber, nullptr, 77, KEY_F4, 77},
    };
    for (const auto& c : cases) {
        Harness h;
        g_BrannState.configWalk = {c.item, false};
        if (c.wide != nullptr) *c.wide = c.from;
        if (c.narrow != nullptr) *c.narrow = static_cast<std::uint8_t>(c.from);
        h.at(1).key(c.key);
        h.at(2).stopRun();
        h.run(BrannConfigScreen);
        // Both branches are widened to 16 bits so that one comparison serves either kind of
        // setting.
        EXPECT_EQ(c.wide != nullptr ? std::uint16_t{*c.wide} : std::uint16_t{*c.narrow}, c.to) << c.name;
        // A key that meets a limit beeps just like one that changes the value.
        EXPECT_EQ(h.tone().tones(), Beeps({100})) << c.name;
    }
}

TEST(BrannConfigScreen, TheLastThreeItemsBeepAndChangeNothing) {
    for (const std::int32_t item : {7, 8, 9}) {
        Harness h;
        g_BrannState.configWalk = {item, false};
        g_BoxNumber = 12;
        g_Language = 1;
        // Two opposite keys are queued together and the run lasts until pass 3, giving each its
        // own beep. The globals checked afterwards start at values a step would alter.
        h.at(1).keys({KEY_F3, KEY_F4});
        h.at(3).stopRun();
        h.run(BrannConfigScreen);
        EXPECT_EQ(g_BoxNumber, 12);
        EXPECT_EQ(g_Language, 1);
        EXPECT_EQ(h.tone().tones(), Beeps({100, 100})) << item;
    }
}

TEST(BrannConfigScreen, TheProtectionAtZeroReadsUnprotected) {
    g_Language = 0;
    Harness h;
    // Building the harness writes defaults, so the language is set once more before the screen
    // reads it.
    g_Language = 0;
    g_BrannState.configWalk = {2, false};
    g_ShortPeriod = 0;
    h.at(1).snapshot().key(KEY_F4);
    h.at(2).snapshot().stopRun();
    h.run(BrannConfigScreen);
    EXPECT_EQ(g_ShortPeriod, 1);
    EXPECT_FALSE(brann_test::SameFrame(h.snapshots().at(0), h.snapshots().at(1)));
}

// F2 would move the selection to row 1 if it outlived entry, so row 0 at the end shows that the
// queue was emptied before the first pass.
TEST(BrannConfigScreen, KeysPressedBeforeEntryAreDropped) {
    Harness h;
    g_BrannState.configWalk = {0, false};
    PushKey(KEY_F2);
    PushKey(KEY_F1);
    h.at(2).stopRun();
    EXPECT_EQ(h.run(BrannConfigScreen), 0);
    EXPECT_EQ(h.passes(), 2);
    EXPECT_EQ(g_BrannState.configWalk.row, 0);
}

// The row a walk selects looks as it does when the page is drawn with it selected.
TEST(BrannConfigScreen, AWalkedToRowLooksAsAFreshPageDrawsIt) {
    // One and two presses stay on the first page; seven cross to the second, where the whole page
    // has been redrawn on the way.
    for (const std::uint8_t presses : {1, 2, 7}) {
        Harness walked;
        for (int pass = 1; pass <= presses; ++pass) walked.at(pass).key(KEY_F2);
        walked.at(presses + 1).snapshot().stopRun();
        walked.run(BrannConfigScreen);
        // The walk is copied before the second harness is built, so the fresh run gets the same
        // row and flag whatever that construction resets.
        const auto walk = g_BrannState.configWalk;
        Harness fresh;
        g_BrannState.configWalk = walk;
        fresh.at(1).snapshot().stopRun();
        fresh.run(BrannConfigScreen);
        EXPECT_TRUE(brann_test::SameFrame(walked.snapshots().at(0), fresh.snapshots().at(0))) << int{presses} << " presses";
    }
}

}  // namespace
