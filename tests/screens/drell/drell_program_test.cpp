/*
 * Checks the Drell program through the offscreen renderer instead of the scripted harness: first
 * the defaults its driver sets, then the menu's drawing. SilentTone is created before each render
 * and outlives it.
 */
#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/offscreen_driver.h"
#include "screens/drell/drell_program.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(DrellProgram, StartsAtTheMultiMeterWithItsDefaults) {
    const testing_support::SilentTone silent;
    const ScreenProgram& program = DrellProgram();
    EXPECT_EQ(program.screenCount, kDrellScreenCount);
    EXPECT_TRUE(program.secondLayer);
    // The lambda's checks run during the render, so they see the globals as the driver has set
    // them for screen 4, not what remains after it.
    const platform::Canvas& canvas = RenderScreenOffscreen(program, 4, 0, {}, [] {
        EXPECT_EQ(g_Language, 1);
        EXPECT_EQ(g_MeterScale, 2);
        EXPECT_EQ(g_OutputOn, 1);
        EXPECT_EQ(g_ProtectVoltage, 8400);
        EXPECT_EQ(g_SetVoltage, 12000);
        EXPECT_EQ(g_SetCurrent, 6000);
        EXPECT_EQ(g_MaxTemp, 500);
        EXPECT_EQ(g_MinTemp, 100);
        EXPECT_EQ(g_MemoryVolt[3], 4000);
        EXPECT_EQ(g_MemoryCurr[0], 1000);
    });
    EXPECT_EQ(canvas.width(), 800);
    EXPECT_EQ(canvas.height(), 480);
}

TEST(DrellProgram, TheMenuComposesItsTilesOnTheSecondLayer) {
    const testing_support::SilentTone silent;
    const testing_support::TempDir scratch;
    // Declared after the folder, so it is destroyed first and the process is no longer inside the
    // folder when that goes.
    const testing_support::ScopedCurrentDir here(scratch.path());
    // One past the table is the menu, its selection taken as the first tile, whose cell is at
    // (52, 80).
    const platform::Canvas& canvas = RenderScreenOffscreen(DrellProgram(), kDrellScreenCount, 0);
    // This point is 44 pixels right of and 40 below the cell's corner; black here would mean that
    // the composed tile never reached the panel.
    EXPECT_NE(canvas.getPixel(96, 120), 0x000000u);
}

}  // namespace
