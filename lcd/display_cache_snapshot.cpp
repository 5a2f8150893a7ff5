/*
 * Copies the shared readings one by one into fixed slots of the display cache, with no lock around
 * the group.
 */
#include "lcd/display_cache_snapshot.h"

#include "lcd/display_cache.h"
#include "lcd/shared_readings.h"

// Keeps the last slot inside the cache, since the setters do not check offsets.
static_assert(kSnapEnd <= DisplayCache::kSize);

void SnapshotDisplayCache() {
    DisplayCache& cache = g_DisplayCache;
    cache.setU16(kSnapQcVoltage, g_QcVoltage);
    cache.setU16(kSnapQcCurrent, g_QcCurrent);
    cache.setU32(kSnapQcSeconds, g_QcSeconds);
    cache.setU32(kSnapQcEnergy, g_QcEnergy);
    cache.setU16(kSnapPdVoltage, g_PdVoltage);
    cache.setU16(kSnapPdCurrent, g_PdCurrent);
    cache.setU32(kSnapPdSeconds, g_PdSeconds);
    cache.setU32(kSnapPdEnergy, g_PdEnergy);
    cache.setU16(kSnapMainVoltage, g_MeasVoltage);
    // Current takes four bytes here, 34 to 37, where the port currents take two; a setter's width
    // must match the gap to the next offset.
    cache.setU32(kSnapMainCurrent, g_MeasCurrent);
    cache.setU32(kSnapMainSeconds, g_MainSeconds);
    cache.setU32(kSnapMainEnergy, g_MainEnergy);
    cache.setU32(kSnapMainPower, g_MeasPower);
    cache.setU32(kSnapPdPower, g_PdPower);
    cache.setU32(kSnapQcPower, g_QcPower);
    cache.setU32(kSnapMainCharge, g_MainCharge);
}
