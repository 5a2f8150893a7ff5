/*
 * Runs the User Setup screen under the harness and checks what keys, stored values and page
 * changes do to the settings and the picture. Most key behaviour sits in one table, where each row
 * prepares the settings, feeds keys and checks the result. The drawing tests take snapshots at
 * chosen passes and sample row backgrounds by position. All screen tests share the global
 * settings, so the harness has to be built before a test changes any of them. The texts test runs
 * without a harness and sets the language itself.
 */
#include "screens/station826/user_setup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/station826/setup_frame.h"
#include "screens/station826/texts.h"
#include "tests/screens/station826/station826_fixture.h"

namespace {

using namespace station826;
using station826_testing::CountColour;
using station826_testing::Harness;
using station826_testing::Panel;

// RGB565 values: 0x2104 is red 4, green 8, blue 4, a dark grey; 0x0400 is green 32 alone. Compare
// pixels through Panel(), since the canvas holds COLORREFs.
constexpr std::uint16_t kPlainRow = 0x2104;
constexpr std::uint16_t kHighlightedRow = 0x0400;

// Six items share a page and each row is 26 pixels high, the first at y 30. Item 8 is third on its
// page: 8 % 6 = 2, so 2 * 26 + 30 = 82.
int RowTop(int item) { return item % 6 * 26 + 30; }

// One row of the key table; before runs after the harness has set its defaults, so an empty one
// means item 0 with in-range settings.
struct SetupCase {
    std::string name;
    std::function<void()> before;
    std::vector<std::uint8_t> keys;
    std::function<void()> check;
};

const std::vector<SetupCase>& SetupCases() {
    static const std::vector<SetupCase> cases = {
        {"NextWithinPage", [] { g_SetupItem = 3; }, {KEY_F4}, [] { EXPECT_EQ(g_SetupItem, 4u); }},
        {"NextToLastPage", [] { g_SetupItem = 11; }, {KEY_F4_HOLD}, [] { EXPECT_EQ(g_SetupItem, 12u); }},
        {"NextAtLastItem", [] { g_SetupItem = 14; }, {KEY_F4}, [] { EXPECT_EQ(g_SetupItem, 14u); }},
        {"PreviousToFirstPage", [] { g_SetupItem = 6; }, {KEY_F3}, [] { EXPECT_EQ(g_SetupItem, 5u); }},
        {"PreviousAtFirstItem", [] {}, {KEY_F3_HOLD}, [] { EXPECT_EQ(g_SetupItem, 0u); }},
        {"MaximumUpRoundsToTens", [] { g_SetupItem = 3; g_MaxTemp = 445; }, {KEY_F5}, [] { EXPECT_EQ(g_MaxTemp, 450); }},
        {"MaximumAtItsTop", [] { g_SetupItem = 3; g_MaxTemp = 450; }, {KEY_F5_HOLD}, [] { EXPECT_EQ(g_MaxTemp, 450); }},
        {"MinimumDownAtItsBottom", [] { g_SetupItem = 4; g_MinTemp = 50; }, {KEY_F6}, [] { EXPECT_EQ(g_MinTemp, 50); }},
        {"HibernationPasses990", [] { g_SetupItem = 8; g_HibernateDelay = 990; }, {KEY_F5},
         [] { EXPECT_EQ(g_HibernateDelay, 1000); }},
        {"HibernationStopsAtAnHour", [] { g_SetupItem = 8; g_HibernateDelay = 3590; }, {KEY_F5, KEY_F5},
         [] { EXPECT_EQ(g_HibernateDelay, 3600); }},
        {"HeatSpeedDoesNotWrap", [] { g_SetupItem = 1; g_HeatSpeed = 2; }, {KEY_F5}, [] { EXPECT_EQ(g_HeatSpeed, 2); }},
        {"BrightnessStepsByOne", [] { g_SetupItem = 10; }, {KEY_F6}, [] { EXPECT_EQ(g_LcdBrightness, 79); }},
        {"GuiWrapsUp", [] { g_SetupItem = 12; g_ScreenIndex = 5; }, {KEY_F5}, [] { EXPECT_EQ(g_ScreenIndex, 0); }},
        {"GuiWrapsDown", [] { g_SetupItem = 12; }, {KEY_F6}, [] { EXPECT_EQ(g_ScreenIndex, 5); }},
        {"FlagsFlipEitherWay", [] { g_SetupItem = 11; }, {KEY_F6}, [] { EXPECT_EQ(g_BeepOn, 0); }},
        {"LanguageToggles", [] {}, {KEY_F5}, [] { EXPECT_EQ(g_Language, 1); }},
        {"DefaultSetDoesNothing", [] { g_SetupItem = 13; }, {KEY_F5}, [] { EXPECT_EQ(g_SetupItem, 13u); }},
    };
    return cases;
}

class Station826SetupKeyTest : public ::testing::TestWithParam<SetupCase> {};

TEST_P(Station826SetupKeyTest, ChangesAsTheItemSays) {
    const SetupCase& c = GetParam();
    Harness h;
    // Has to follow the harness, whose constructor would overwrite what the case sets.
    c.before();
    for (const std::uint8_t key : c.keys) h.at(1).key(key);
    // The run takes one key a pass from pass 1, so two keys are used up by pass 2 and the stop at
    // pass 4 comes after their effect.
    h.at(2 + static_cast<int>(c.keys.size())).stopRun();
    EXPECT_EQ(h.run(Station826UserSetup), 0);
    c.check();
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, Station826SetupKeyTest, ::testing::ValuesIn(SetupCases()),
                         [](const ::testing::TestParamInfo<SetupCase>& param) { return param.param.name; });

TEST(Station826UserSetupTest, F1LeavesAndTheChangeKeysBeep) {
    Harness h;
    g_SetupItem = 2;
    // No stopRun here: the held F1 in the fourth pass has to end the run by itself. F5 and F6
    // cancel out, which leaves the step at 10, and they account for the two tones; F3 and F1 are
    // silent.
    h.at(1).keys({KEY_F5, KEY_F6, KEY_F3, KEY_F1_HOLD});
    EXPECT_EQ(h.run(Station826UserSetup), 0);
    EXPECT_EQ(h.passes(), 4);
    EXPECT_EQ(h.tone().tones().size(), 2u);
    EXPECT_EQ(g_TempStep, 10);
}

TEST(Station826UserSetupTest, TheLastPageClearsTheLowerHalf) {
    Harness h;
    g_SetupItem = 11;
    // The first snapshot still shows items 6 to 11, as the key pressed in this pass takes effect
    // by the next one.
    h.at(1).snapshot().key(KEY_F4);
    h.at(2).snapshot().stopRun();
    h.run(Station826UserSetup);
    const platform::Canvas& before = h.snapshots()[0];
    const platform::Canvas& after = h.snapshots()[1];
    // The strip from y 108 to 185 is the page's lower three rows. Item 11 at the bottom is
    // highlighted, so the plain colour comes from the two rows above it.
    EXPECT_GT(CountColour(before, 100, 108, 100, 78, Panel(kPlainRow)), 0);
    // Items 12 to 14 end at 30 + 3 * 26 = 108. Every pixel below, down to the end of the sixth
    // row, has to be black, or rows of the page before would show through.
    EXPECT_EQ(CountColour(after, 0, 108, 320, 78, 0), 320 * 78);
    EXPECT_EQ(after.getPixel(220, RowTop(12) + 12), Panel(kHighlightedRow));
    EXPECT_EQ(after.getPixel(220, RowTop(14) + 12), Panel(kPlainRow));
}

TEST(Station826UserSetupTest, BackToTheMiddlePageRedrawsItsSixItems) {
    Harness h;
    g_SetupItem = 12;
    h.at(1).key(KEY_F3);
    h.at(2).snapshot().stopRun();
    h.run(Station826UserSetup);
    for (int item = 6; item <= 11; ++item) {
        // Going back from item 12 selects item 11, so only the last of the six rows is
        // highlighted.
        EXPECT_EQ(h.snapshots()[0].getPixel(220, RowTop(item) + 12), Panel(item == 11 ? kHighlightedRow : kPlainRow))
            << "item " << item;
    }
}

// No key is pressed, so showing the screen is enough to correct the stored values. The rules
// differ: the step and the save flag drop to their highest value, while a heat speed of 7 goes to
// 0 and not to its top of 2.
TEST(Station826UserSetupTest, ValuesPastWhatTheRowsShowAreBroughtBack) {
    Harness h;
    g_HeatSpeed = 7;
    g_TempStep = 60;
    g_TempSetSave = 5;
    h.at(1).stopRun();
    h.run(Station826UserSetup);
    EXPECT_EQ(g_HeatSpeed, 0);
    EXPECT_EQ(g_TempStep, 50);
    EXPECT_EQ(g_TempSetSave, 1);
}

// A delay of 1000 s or more is shown and kept, up to the hibernation delay's hour.
TEST(Station826UserSetupTest, TheHibernationDelayShowsFourDigitsUpToAnHour) {
    struct Case {
        std::uint16_t stored;
        std::uint16_t kept;
    };
    // The first two values are valid and have to survive unchanged; 0xFFFF is cut to 3600.
    for (const Case c : {Case{1000, 1000}, Case{3600, 3600}, Case{0xFFFF, 3600}}) {
        Harness h;
        g_SetupItem = 8;
        g_HibernateDelay = c.stored;
        h.at(1).snapshot().stopRun();
        h.run(Station826UserSetup);
        EXPECT_EQ(g_HibernateDelay, c.kept);
        // "3600Sec" from x 248, its first digit in the selected row's white.
        EXPECT_GT(CountColour(h.snapshots()[0], 248, RowTop(8) + 5, 8, 16, Panel(0xFFFF)), 0) << c.stored;
    }
}

// The state names are compared with their padding spaces, so " Sleep  " has to keep its width. An
// item without help gives an empty string, not a null pointer.
TEST(Station826TextsTest, TheLanguageItemNamesTheOtherLanguage) {
    g_Language = 0;
    EXPECT_STREQ(TextOf(Text::kLanguageOption), "\xBC\xF2\xCC\xE5\xD6\xD0\xCE\xC4");  // 简体中文
    g_Language = 1;
    EXPECT_STREQ(TextOf(Text::kLanguageOption), "English");
    EXPECT_STREQ(TextOf(Text::kStateName, 7), "\xB9\xD8\xB1\xD5\xD6\xD0..");  // 关闭中..
    g_Language = 0;
    EXPECT_STREQ(TextOf(Text::kStateName, 2), " Sleep  ");
    EXPECT_STREQ(TextOf(Text::kItemHelp, 6), "");
    EXPECT_STREQ(TextOf(Text::kBanner), "Vellmar");
}

}  // namespace
