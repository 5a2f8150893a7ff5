/*
 * Runs the Shorter screen with scripted keys and looks at the shared output settings during and
 * after the run. The screen overwrites those settings on entry and owes them back on exit, so
 * checks made inside a pass see the forced values and checks after run() see the restored ones.
 */
#include "screens/ossel/shorter_screen.h"

#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "tests/screens/ossel/ossel_fixture.h"

namespace {

using ossel_test::Beeps;
using ossel_test::Harness;

// Voltage, mode and switch all differ from what the Shorter forces (5000, 1, 1), so a value that
// is not put back shows up.
void SetOutput() {
    g_SetVoltage = 12000;
    g_SetCurrent = 1500;
    g_CcMode = 0;
    g_OutputOn = 0;
}

// However the screen is left, the output is as it was before.
TEST(OsselShorter, ForcesAShortAndPutsTheOutputBackOnEveryExit) {
    const struct {
        const char* how;
        std::uint8_t key;  // 0: the run drops
        std::int32_t result;
    } exits[] = {{"F1", KEY_F1, SCREEN_RET_MENU}, {"a held key", KEY_F4_HOLD, 5}, {"the run dropping", 0, 0}};
    for (const auto& e : exits) {
        SCOPED_TRACE(e.how);
        Harness h;
        SetOutput();
        h.at(1).then([] {
            EXPECT_EQ(g_SetVoltage, 5000);
            EXPECT_EQ(g_CcMode, 1);
            EXPECT_EQ(g_OutputOn, 1);
        });
        // Using a knob before leaving checks that a change made on the screen does not survive the
        // exit.
        h.at(2).key(KEY_KNOB1_RIGHT);
        if (e.key != 0) {
            h.at(3).key(e.key);
        } else {
            h.at(3).stopRun();
        }
        EXPECT_EQ(h.run(OsselShorterScreen), e.result);
        EXPECT_EQ(g_SetVoltage, 12000);
        EXPECT_EQ(g_SetCurrent, 1500);
        EXPECT_EQ(g_CcMode, 0);
        EXPECT_EQ(g_OutputOn, 0);
    }
}

// The step from 50 to 0 is silent; the one beep belongs to the second turn, refused at 0.
TEST(OsselShorter, VoltageStepsDownToZeroThenBeeps) {
    Harness h;
    g_SetVoltage = 50;
    g_KnobLock = 0;
    h.at(1).key(KEY_KNOB2_LEFT);
    h.at(2).then([] { EXPECT_EQ(g_SetVoltage, 0); }).key(KEY_KNOB2_LEFT);
    h.at(3).then([] { EXPECT_EQ(g_SetVoltage, 0); }).key(KEY_F1);
    EXPECT_EQ(h.run(OsselShorterScreen), SCREEN_RET_MENU);
    EXPECT_EQ(h.tone().tones(), Beeps({100}));
}

TEST(OsselShorter, PeriodStopsAtItsEndsWithABeepEachPress) {
    Harness h;
    g_ShortPeriod = 20;
    h.at(1).key(KEY_F4);
    // The period is moved to its lower end by hand, before F5 is handled, to save stepping down
    // from 20.
    h.at(2).then([] { g_ShortPeriod = 1; }).key(KEY_F5);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(OsselShorterScreen), 0);
    EXPECT_EQ(g_ShortPeriod, 1);
    EXPECT_EQ(h.tone().tones(), Beeps({100, 100}));
}

}  // namespace
