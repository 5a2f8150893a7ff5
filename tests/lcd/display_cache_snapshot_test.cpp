/*
 * Takes one snapshot of the reading globals into the display cache and reads each value back
 * through its offset constant. The cache is filled with 0xFF beforehand, so bytes the snapshot
 * must not touch can be recognised afterwards.
 */
#include "lcd/display_cache_snapshot.h"

#include <gtest/gtest.h>

#include "lcd/display_cache.h"
#include "lcd/shared_readings.h"

namespace {

// Distinct values in every reading: each must come back whole from its own slot, so no two
// slots overlap, and the gap keeps what was there.
TEST(DisplayCacheSnapshot, EachReadingLandsInItsOwnSlot) {
    g_DisplayCache.fill(0xFF);
    g_QcVoltage = 0x1101;
    g_QcCurrent = 0x1202;
    g_QcSeconds = 0x13031303;
    // Both halves of a 32-bit value differ from 0xFFFF, so a store of only 16 bits would leave
    // filler behind and fail the comparison.
    g_QcEnergy = 0x14041404;
    g_PdVoltage = 0x1505;
    g_PdCurrent = 0x1606;
    g_PdSeconds = 0x17071707;
    g_PdEnergy = 0x18081808;
    g_MeasVoltage = 0x2101;
    // The main current is 32 bits wide, unlike the QC and PD currents, which take 16-bit slots.
    g_MeasCurrent = 0x22022202;
    g_MainSeconds = 0x23032303;
    g_MainEnergy = 0x24042404;
    g_MeasPower = 0x25052505;
    g_PdPower = 0x26062606;
    g_QcPower = 0x27072707;
    g_MainCharge = 0x28082808;
    SnapshotDisplayCache();

    EXPECT_EQ(g_DisplayCache.u16(kSnapQcVoltage), 0x1101);
    EXPECT_EQ(g_DisplayCache.u16(kSnapQcCurrent), 0x1202);
    EXPECT_EQ(g_DisplayCache.u32(kSnapQcSeconds), 0x13031303u);
    EXPECT_EQ(g_DisplayCache.u32(kSnapQcEnergy), 0x14041404u);
    EXPECT_EQ(g_DisplayCache.u16(kSnapPdVoltage), 0x1505);
    EXPECT_EQ(g_DisplayCache.u16(kSnapPdCurrent), 0x1606);
    EXPECT_EQ(g_DisplayCache.u32(kSnapPdSeconds), 0x17071707u);
    EXPECT_EQ(g_DisplayCache.u32(kSnapPdEnergy), 0x18081808u);
    EXPECT_EQ(g_DisplayCache.u16(kSnapMainVoltage), 0x2101);
    EXPECT_EQ(g_DisplayCache.u32(kSnapMainCurrent), 0x22022202u);
    EXPECT_EQ(g_DisplayCache.u32(kSnapMainSeconds), 0x23032303u);
    EXPECT_EQ(g_DisplayCache.u32(kSnapMainEnergy), 0x24042404u);
    EXPECT_EQ(g_DisplayCache.u32(kSnapMainPower), 0x25052505u);
    EXPECT_EQ(g_DisplayCache.u32(kSnapPdPower), 0x26062606u);
    EXPECT_EQ(g_DisplayCache.u32(kSnapQcPower), 0x27072707u);
    EXPECT_EQ(g_DisplayCache.u32(kSnapMainCharge), 0x28082808u);
    // The PD energy is the last slot before the gap and four bytes long, hence the start at + 4.
    for (std::size_t k = kSnapPdEnergy + 4; k < kSnapMainGroup; ++k) EXPECT_EQ(g_DisplayCache.byte(k), 0xFF) << k;
    for (std::size_t k = kSnapEnd; k < DisplayCache::kSize; ++k) EXPECT_EQ(g_DisplayCache.byte(k), 0xFF) << k;
    // Puts the shared readings back so that these values do not reach later tests.
    g_Readings.reset();
}

}  // namespace
