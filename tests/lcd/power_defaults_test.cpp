/*
 * Checks that SetPowerDefaults writes the start values of the shared settings, readings and
 * curves. The globals outlive a single test and many defaults are 0, so both tests first store
 * other values in some of them; otherwise a variable that was never written could pass.
 */
#include "lcd/power_defaults.h"

#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"

namespace {

TEST(PowerDefaults, SeedsSettings) {
    g_Language = 0;
    g_SetVoltage = 1;
    g_SetCurrent = 1;
    g_ScreenOffMinutes = 5;
    g_MeterScale = 3;
    g_MeterChannel = 2;
    g_BrannChannel = 3;
    SetPowerDefaults();

    EXPECT_EQ(g_Language, 1);
    EXPECT_EQ(g_SetVoltage, 12000);
    EXPECT_EQ(g_SetCurrent, 6000);
    EXPECT_EQ(g_ScreenOffMinutes, 0);
    EXPECT_EQ(g_BoxNumber, 9);
    EXPECT_EQ(g_SetTemp, 220);
    EXPECT_EQ(g_IronSetTemp, 220);
    EXPECT_EQ(g_ProtectCurrent, 100);
    EXPECT_EQ(g_MaxTemp, 450);
    EXPECT_EQ(g_MinTemp, 100);
    EXPECT_EQ(g_TempStep, 50);
    EXPECT_EQ(g_MeterScale, 0);
    EXPECT_EQ(g_MeterChannel, 0);
    EXPECT_EQ(g_BrannChannel, 0);
    const std::uint16_t memories[10] = {3000, 6000, 4000, 5000, 5000, 4000, 6000, 3000, 7000, 2000};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(g_MemoryPairs[k], memories[k]) << k;
}

TEST(PowerDefaults, ClearsReadingsAndSeedsCurves) {
    // The array slots set here lie at the start, at the end and well inside their arrays, to catch
    // a clear that covers just part of one.
    g_ClipTestVoltage = 11;
    g_VoltHistory[300] = 12;
    g_MeasCurrent = 13;
    g_Pd2Energy = 14;
    g_IronTempCurve[47] = 15;
    g_Iron2TempCurve[0] = 16;
    g_MenuSelection = 4;
    SetPowerDefaults();

    EXPECT_EQ(g_ClipTestVoltage, 0);
    EXPECT_EQ(g_VoltHistory[300], 0);
    EXPECT_EQ(g_MeasCurrent, 0u);
    EXPECT_EQ(g_Pd2Energy, 0u);
    EXPECT_EQ(g_MenuSelection, 0);
    // The iron curves start at 0 but the hot air curves at 20, so zeroing all four alike would
    // fail.
    for (int k = 0; k < 48; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g_IronTempCurve[k], 0);
        EXPECT_EQ(g_Iron2TempCurve[k], 0);
        EXPECT_EQ(g_HotAirTempCurve[k], 20);
        EXPECT_EQ(g_HotAirExtCurve[k], 20);
    }
}

}  // namespace
