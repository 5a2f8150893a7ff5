/*
 * Checks which globals a reset of the readings clears, and how the display cache lays out its
 * slots. Both work on process-wide state, so what the reset leaves alone is put back to zero by
 * hand.
 */
#include <gtest/gtest.h>

#include "lcd/display_cache.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"

namespace {

TEST(SharedReadings, ResetClearsTheWholeRegionAndNothingElse) {
    g_MeasVoltage = 5000;
    g_VoltHistory[511] = 7;
    g_IronTempCurve[47] = 3;
    g_MenuSelection = 4;
    g_ClipTestVoltage = 1;
    g_SetVoltage = 12000;  // a setting, outside the region
    g_WaveSamples[0] = 9;

    g_Readings.reset();

    EXPECT_EQ(g_MeasVoltage, 0);
    EXPECT_EQ(g_VoltHistory[511], 0);
    EXPECT_EQ(g_IronTempCurve[47], 0);
    EXPECT_EQ(g_MenuSelection, 0);
    EXPECT_EQ(g_ClipTestVoltage, 0);
    EXPECT_EQ(g_SetVoltage, 12000);
    EXPECT_EQ(g_WaveSamples[0], 9u);
    g_SetVoltage = 0;
    g_WaveSamples[0] = 0;
}

TEST(DisplayCache, FilledSlotsHoldValuesNoReadingTakes) {
    g_DisplayCache.fill(0xFF);
    EXPECT_EQ(g_DisplayCache.u16(96), 0xFFFF);
    EXPECT_EQ(g_DisplayCache.u32(0), 0xFFFFFFFFu);
    g_DisplayCache.setU32(4, 0x12345678);
    g_DisplayCache.setU16(10, 0xABCD);
    // The slots are byte offsets with the low byte first: 0x12345678 stored at 4 puts 0x78 in byte
    // 4 and fills bytes 4 to 7, clear of the word at 10.
    EXPECT_EQ(g_DisplayCache.u32(4), 0x12345678u);
    EXPECT_EQ(g_DisplayCache.byte(4), 0x78);
    EXPECT_EQ(g_DisplayCache.u16(10), 0xABCD);
    g_DisplayCache.fill(0);
    EXPECT_EQ(g_DisplayCache.u32(4), 0u);
}

}  // namespace
