#include "screens/ossel/main_menu.h"

#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "screens/common/key_codes.h"
#include "tests/screens/ossel/ossel_fixture.h"

namespace {

using ossel_test::Beeps;
using ossel_test::Harness;

TEST(OsselMainMenu, KnobsWrapAroundTheTenTiles) {
    const struct {
        std::uint16_t from;
        std::uint8_t key;
        std::uint16_t to;
    } cases[] = {{9, KEY_KNOB1_RIGHT, 0}, {0, KEY_KNOB2_LEFT, 9}, {4, KEY_KNOB2_RIGHT, 5}, {5, KEY_KNOB1_LEFT, 4}};
    for (const auto& c : cases) {
        Harness h;
        g_OsselMenuSelection = c.from;
        h.at(1).key(c.key);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(OsselMainMenu), 0);
        EXPECT_EQ(g_OsselMenuSelection, c.to);
        EXPECT_EQ(h.tone().tones(), Beeps({100}));
    }
}

TEST(OsselMainMenu, AClickRunsTheSelectionAndAHeldKeyGoesBack) {
    Harness h;
    g_ScreenIndex = 2;
    g_OsselMenuSelection = 7;
    h.at(1).key(KEY_F3_HOLD);
    EXPECT_EQ(h.run(OsselMainMenu), 4);
    EXPECT_EQ(g_ScreenIndex, 2) << "the driver runs the screen that called the menu";
    h.at(2).key(KEY_KNOB2_PUSH);
    EXPECT_EQ(h.run(OsselMainMenu), 0);
    EXPECT_EQ(g_ScreenIndex, 7);
}

}  // namespace
