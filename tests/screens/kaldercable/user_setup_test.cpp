/*
 * Checks how the setup screen changes its settings and how keys move through its rows. The first
 * test sets a global and calls KalderCableSetupModi directly, with no screen running. The second
 * runs the whole screen under the harness and reads the selected row back from canvas pixels while
 * scripted keys drive it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/kaldercable/setup_rows.h"
#include "screens/kaldercable/user_setup.h"
#include "tests/support/screen_harness.h"

namespace {

const testing_support::ScreenStateReset kResetSetup(KalderCableResetSetup);

TEST(KalderCableSetupTest, ModiWrapsEachSettingAtItsEnd) {
    struct Case {
        std::int32_t row;
        void (*set)();
        bool (*expect)();
    };
    // A protection current of 5900 steps by 100 to 6000, and 6000 wraps to 100, not to 0. A box
    // number of 7 stays as it is.
    const Case cases[] = {
        {1, [] { g_ProtectCurrent = 6000; }, [] { return g_ProtectCurrent == 100; }},
        {1, [] { g_ProtectCurrent = 5900; }, [] { return g_ProtectCurrent == 6000; }},
        {2, [] { g_LcdBrightness = 100; }, [] { return g_LcdBrightness == 50; }},
        {2, [] { g_LcdBrightness = 80; }, [] { return g_LcdBrightness == 81; }},
        {4, [] { g_MeterScale = 3; }, [] { return g_MeterScale == 0; }},
        {5, [] { g_ScreenIndex = 2; }, [] { return g_ScreenIndex == 0; }},
        {6, [] { g_BeepOn = 1; }, [] { return g_BeepOn == 0; }},
        {7, [] { g_BoxNumber = 7; }, [] { return g_BoxNumber == 7; }},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_FALSE(KalderCableSetupModi(c.row));
        EXPECT_TRUE(c.expect()) << "row " << c.row;
    }
    // Unlike the rows in the table, the language row returns true.
    g_Language = 0;
    EXPECT_TRUE(KalderCableSetupModi(0));
    EXPECT_EQ(g_Language, 1);
}

TEST(KalderCableSetupTest, F2WalksToTheLastRowAndBackAndQuitLeaves) {
    testing_support::ScreenHarness h(g_LcdPortKalderCable, PresentLcdKalderCable, 240, 320);
    std::vector<std::int32_t> rows;
    // The selected row is the one on the green band.
    for (int pass = 1; pass <= 12; ++pass) {
        h.at(pass).then([&rows, &h] {
            for (std::int32_t row = 0; row <= kCableSetupLastRow; ++row) {
                if (h.canvas().getPixel(5, 34 + 26 * row) == Rgb565ToColorref(0x0400)) rows.push_back(row);
            }
        }).key(pass <= 11 ? KEY_F2 : KEY_F1);
    }
    EXPECT_EQ(h.run(KalderCableUserSetup), 0);
    // Nine presses of F2 go from row 0 to row 9, the tenth turns back to 8 and the eleventh to 7,
    // where F1 is pressed.
    const std::vector<std::int32_t> walked = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7};
    EXPECT_EQ(rows, walked);
    EXPECT_EQ(h.passes(), 12) << "Quit leaves before its pass presents";
}

}  // namespace
