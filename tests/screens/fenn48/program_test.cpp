/*
 * Checks what surrounds the station's main screen: the offscreen driver must write the default
 * settings and clear the readings, and a screen index outside the table must fall back to index 0.
 */
#include "screens/fenn48/fenn48_program.h"

#include <gtest/gtest.h>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/offscreen_driver.h"
#include "screens/common/screen_driver.h"
#include "tests/support/recording_services.h"
#include "tests/screens/fenn48/fenn48_fixture.h"

namespace {

TEST(Fenn48ProgramTest, TheDriverWritesTheDefaultsWithTheReadingsClearedSoCh1IsSelected) {
    testing_support::SilentTone tone;
    // Each value set here differs from the one expected below, so the checks on these fields
    // cannot pass on what was already in memory.
    g_Fenn48Channel = 3;
    g_Fenn48Readings.handleType[0] = 2;
    g_Language = 0;
    g_TempStep = 0;
    g_Fenn48Settings.gun[1].presets[3].air = 1;
    RenderScreenOffscreen(Fenn48Program(), 0, 0);
    EXPECT_EQ(g_Fenn48Channel, 0);
    EXPECT_EQ(g_Fenn48Readings.handleType[0], 0);
    EXPECT_EQ(g_Language, 1);
    EXPECT_EQ(g_TempStep, 10);
    EXPECT_EQ(g_SleepDelay, 10);
    EXPECT_EQ(g_HibernateDelay, 10);
    EXPECT_EQ(g_MaxTemp, 500);
    EXPECT_EQ(g_MinTemp, 100);
    EXPECT_EQ(g_Fenn48Settings.ironSetTemp[1], 350);
    EXPECT_EQ(g_Fenn48Settings.ironPresets[0][2], 300);
    EXPECT_EQ(g_Fenn48Settings.gun[0].setTemp, 380);
    EXPECT_EQ(g_Fenn48Settings.gun[1].presets[3].temperature, 400);
    EXPECT_EQ(g_Fenn48Settings.gun[1].presets[3].air, 50);
}

TEST(Fenn48ProgramTest, AnIndexPastTheTableRunsTheMainScreen) {
    fenn48_testing::Harness h;
    // Stopping the run in pass 1 makes the main screen return after a single pass; the count of 1
    // below shows that it ran.
    h.at(1).stopRun();
    g_ScreenIndex = 1;
    g_bScreenRun = 1;
    EXPECT_EQ(RunScreenPass(Fenn48Program()), 0);
    EXPECT_EQ(g_ScreenIndex, 0);
    EXPECT_EQ(h.passes(), 1);
}

}  // namespace
