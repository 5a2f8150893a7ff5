#include <gtest/gtest.h>

#include "lcd/shared_readings.h"
#include "lcd/simulation_tick.h"
#include "lcd/tick_flags.h"
#include "workbench/workbench_timers.h"

namespace {

void ClearFlags() {
    g_Tick20ms = 0;
    g_Tick100ms = 0;
}

// Mode 1 of the HID link brings the readings from the box; the flags the screens wait on,
// and the counters, must go on or readouts freeze and message boxes never close.
TEST(WorkbenchTimers, TheLinksReadingsStopOnlyTheSimulatedOnes) {
    for (bool linkSuppliesReadings : {false, true}) {
        ClearFlags();
        g_SimAngle = 90;
        const std::uint32_t count = g_Tick100msCount;
        const std::uint32_t ms = g_TickMsCount;
        OnWorkbenchTimer(101, linkSuppliesReadings);
        EXPECT_EQ(g_Tick100ms, 1) << linkSuppliesReadings;
        EXPECT_EQ(g_Tick100msCount, count + 1) << linkSuppliesReadings;
        EXPECT_EQ(g_TickMsCount, ms + 100) << linkSuppliesReadings;
        EXPECT_EQ(g_SimAngle, linkSuppliesReadings ? 90 : 100) << "the simulation's phase moves with its readings";
        OnWorkbenchTimer(102, linkSuppliesReadings);
        EXPECT_EQ(g_Tick20ms, 1) << linkSuppliesReadings;
    }
    ClearFlags();
}

TEST(WorkbenchTimers, AnUnknownTimerDoesNothing) {
    ClearFlags();
    const std::uint32_t ms = g_TickMsCount;
    OnWorkbenchTimer(2, false);
    EXPECT_EQ(g_TickMsCount, ms);
    EXPECT_EQ(g_Tick20ms, 0);
    EXPECT_EQ(g_Tick100ms, 0);
}

}  // namespace
