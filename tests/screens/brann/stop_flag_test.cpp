/*
 * Raises the stop flag during the first pass of each Brann screen and of the main menu, and
 * expects a result of 0 without a second pass.
 */
#include <gtest/gtest.h>

#include "lcd/display_ports.h"
#include "screens/brann/brann_program.h"
#include "screens/brann/main_menu.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Harness;

TEST(BrannStopFlag, EveryScreenAndTheMenuLeaveInThePassItRose) {
    for (std::size_t index = 0; index <= kBrannScreenCount; ++index) {
        Harness h;
        h.at(1).then([] { g_LcdPortBrann.stopFlag = 1; });
        // The index one past the table stands for the menu.
        const SCREEN_FUNC screen = index < kBrannScreenCount ? g_BrannScreens[index] : BrannMainMenu;
        EXPECT_EQ(h.run(screen), 0) << index;
        EXPECT_EQ(h.passes(), 1) << index;
        g_LcdPortBrann.stopFlag = 0;
    }
}

}  // namespace
