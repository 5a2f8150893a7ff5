/*
 * Drives the simulated measurements one tick at a time and checks the flags, clock, counters,
 * histories and temperatures they leave in global variables. A test sets the globals and the fake
 * clock, calls SimulationTick with a period in milliseconds, and reads the globals back. Only the
 * 100 ms period moves the simulation on; 20 and 50 just raise their own flag. Since the state
 * outlives a test, the fixture resets it before each one.
 */
#include "lcd/simulation_tick.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/sample_history.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "platform/msvc_random.h"
#include "tests/support/recording_services.h"

namespace {

struct FlagCounts {
    int tick20 = 0, tick50 = 0, tick100 = 0, tick200 = 0, tick500 = 0, second = 0;
};

// The menu's second flag is cleared here too, though collectFlags does not count it.
void clearFlags() {
    g_Tick20ms = 0;
    g_Tick50ms = 0;
    g_Tick100ms = 0;
    g_Tick200ms = 0;
    g_Tick500ms = 0;
    g_SecondTick = 0;
    g_MenuSecondTick = 0;
}

// Counts and clears the flags, as a screen acting on them would.
void collectFlags(FlagCounts& counts) {
    // A flag adds at most one per collection, so the totals equal the number of raises only if
    // this runs after each tick that may raise one.
    counts.tick20 += g_Tick20ms != 0;
    counts.tick50 += g_Tick50ms != 0;
    counts.tick100 += g_Tick100ms != 0;
    counts.tick200 += g_Tick200ms != 0;
    counts.tick500 += g_Tick500ms != 0;
    counts.second += g_SecondTick != 0;
    clearFlags();
}

class SimulationTickTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Readings.reset();
        clearFlags();
        g_TickMsCount = 0;
        g_SimAngle = 0;
        g_bRandomSamples = 0;
        g_ClockHour = 0;
        g_ClockMinute = 0;
        g_ClockSecond = 0;
        // A fixed seed makes the drawn samples repeatable, so a test can predict them with a
        // second generator.
        platform::simulationRandom().seed(1);
        ResetSampleHistory(0, 0);
        for (int port = 0; port < 3; ++port) {
            g_pAuxHistory[port]->hold = 0;
            InitAuxHistory(port, 0, 0);
        }
    }

    // Tests set its time directly; a 100 ms tick copies hour, minute and second from it into the
    // clock globals.
    testing_support::FakeClock clock;
};

TEST_F(SimulationTickTest, TenCallsOf100RaiseTheSlowerFlagsOnSchedule) {
    FlagCounts counts;
    for (int k = 0; k < 10; ++k) {
        SimulationTick(100);
        collectFlags(counts);
    }
    // The count steps by 100 up to 1000, so multiples of 200 come up five times and multiples of
    // 500 twice, at 500 and 1000.
    EXPECT_EQ(counts.tick100, 10);
    EXPECT_EQ(counts.tick200, 5);
    EXPECT_EQ(counts.tick500, 2);
    EXPECT_EQ(counts.tick20, 0);
    EXPECT_EQ(counts.tick50, 0);
    EXPECT_EQ(g_TickMsCount, 1000u);
}

TEST_F(SimulationTickTest, OtherPeriodsRaiseOnlyTheirOwnFlag) {
    const struct {
        std::uint32_t period;
        // A period of 200 raises nothing: the 200 ms flag comes from counting 100 ms ticks, not
        // from a call with that period.
        int tick20, tick50;
    } cases[] = {{20, 1, 0}, {50, 0, 1}, {30, 0, 0}, {0, 0, 0}, {200, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.period);
        // This time differs from the zeroed clock globals, so a tick that wrongly read the clock
        // would change g_ClockSecond and raise the second flag.
        clock.now = {1, 2, 3};
        FlagCounts counts;
        SimulationTick(c.period);
        collectFlags(counts);
        EXPECT_EQ(counts.tick20, c.tick20);
        EXPECT_EQ(counts.tick50, c.tick50);
        EXPECT_EQ(counts.tick100 + counts.tick200 + counts.tick500 + counts.second, 0);
        EXPECT_EQ(g_TickMsCount, 0u);
        EXPECT_EQ(g_SampleReady, 0);
        EXPECT_EQ(g_ClockSecond, 0);
        EXPECT_EQ(g_Pd1Voltage, 0);
    }
}

TEST_F(SimulationTickTest, SecondsGrowOncePerChangeOfTheClock) {
    clock.now = {0, 0, 0};
    FlagCounts counts;
    const struct {
        std::uint8_t second;
        int calls;
    } steps[] = {{0, 4}, {1, 7}, {2, 1}, {2, 5}, {59, 3}, {0, 2}};
    // Counts the expected changes: 0, 1, 2, 2, 59, 0 gives 0, 1, 2, 2, 3, 4. A jump from 2 to 59
    // is one change, not 57 seconds, and the wrap to 0 counts like any other.
    std::uint32_t changes = 0;
    std::uint8_t shown = 0;
    for (const auto& step : steps) {
        clock.now = {13, 45, step.second};
        changes += step.second != shown;
        shown = step.second;
        for (int k = 0; k < step.calls; ++k) {
            SimulationTick(100);
            SimulationTick(20);
            SimulationTick(50);
            collectFlags(counts);
        }
        SCOPED_TRACE(static_cast<int>(step.second));
        EXPECT_EQ(g_MainSeconds, changes);
        EXPECT_EQ(g_QcSeconds, changes);
        EXPECT_EQ(g_PdSeconds, changes);
        // The flag total runs over all steps, so it also shows that repeated ticks within one
        // second raise the flag no further.
        EXPECT_EQ(counts.second, static_cast<int>(changes));
    }
    EXPECT_EQ(g_ClockHour, 13);
    EXPECT_EQ(g_ClockMinute, 45);
    EXPECT_EQ(g_ClockSecond, 0);
}

// At 90 degrees the main current is near 200000 and, with 30 V behind it, the product
// passes 2^32 before the division.
TEST_F(SimulationTickTest, EnergyProductsAreTakenIn64Bits) {
    // Filling the whole ring makes the averaged voltage 30000 wherever the index stands.
    for (auto& sample : g_VoltHistory) sample = 30000;
    g_SimAngle = 90;
    // The second must differ from the zeroed g_ClockSecond, because charge and energy grow only
    // when the clock's second changes.
    clock.now = {0, 0, 1};
    SimulationTick(100);

    const std::uint64_t product = static_cast<std::uint64_t>(g_MeasCurrent) * g_MeasVoltage;
    ASSERT_GT(product, std::uint64_t{0xFFFFFFFF});
    EXPECT_EQ(g_MeasVoltage, 30000);
    // About 200000 * 30000 is 6000000000, above the 32-bit limit of 4294967295; the division by
    // 1000 brings it to about 6000000, which fits again.
    EXPECT_EQ(g_MainEnergy, product / 1000);
    EXPECT_EQ(g_MainCharge, g_MeasCurrent);
    // These products fit 32 bits: with a current up to 3000 and a voltage below 10020 they stay
    // near 30 million.
    EXPECT_EQ(g_QcEnergy, std::uint32_t{g_QcCurrent} * g_QcVoltage / 1000);
    EXPECT_EQ(g_PdEnergy, std::uint32_t{g_PdCurrent} * g_PdVoltage / 1000);
    EXPECT_EQ(g_PdCharge, g_PdCurrent);
    EXPECT_EQ(g_QcCharge, g_QcCurrent);
}

// The eight samples before the index wrap to the end of the 512-sample ring.
TEST_F(SimulationTickTest, MainReadingsUseTheEightSamplesBeforeTheIndex) {
    const std::uint16_t before[8] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8003};
    const std::size_t slots[8] = {509, 510, 511, 0, 1, 2, 3, 4};
    for (int k = 0; k < 8; ++k) {
        g_VoltHistory[slots[k]] = before[k];
        g_CurrHistory[slots[k]] = static_cast<std::uint16_t>(before[k] / 10);
    }
    g_HistoryIndex = 5;
    SimulationTick(100);

    // The new sample goes into the slot at the index but stays out of this tick's average; with it
    // the voltage would not be 4500.
    EXPECT_EQ(g_VoltHistory[5], 15000);
    EXPECT_EQ(g_MeasVoltage, (36003 + 4) / 8);
    // The needle is the sum of the eight currents, not their mean: 100 + 200 + ... + 800 = 3600.
    EXPECT_EQ(g_MainNeedle, 3600);
    EXPECT_EQ(g_HistoryIndex, 6);
    // The current belongs to angle 0, where the sine adds nothing to the base of 100000; the angle
    // then moves on to 10 for the next tick.
    EXPECT_EQ(g_MeasCurrent, 100000u);
    EXPECT_EQ(g_SimAngle, 10);
    EXPECT_EQ(g_pSampleHistory->longCurrent[0], 100000u);
    EXPECT_EQ(g_pSampleHistory->longVoltage[0], std::uint32_t{g_MeasVoltage});
}

TEST_F(SimulationTickTest, RandomSamplesFeedTheCurrentRingAndNeedle) {
    g_bRandomSamples = 1;
    g_HistoryIndex = 511;
    SimulationTick(100);

    // Same seed as the fixture's, so its first number is the first one the tick draws. A new draw
    // placed ahead of the current sample would break this match.
    platform::MsvcRandom expected(1);
    const auto first = static_cast<std::uint16_t>(expected.next());
    EXPECT_EQ(g_CurrHistory[511], first);
    EXPECT_EQ(g_MainNeedle, first);
    // The index steps past the last slot, 511, back to 0.
    EXPECT_EQ(g_HistoryIndex, 0);
}

// A whole turn of the phase: negative sines read as no current, never as a wrapped word.
TEST_F(SimulationTickTest, PortReadingsStayInRangeOverAWholeTurn) {
    int zeroCurrents = 0;
    // The angle starts at 0 and grows by 10 a tick, so 72 ticks run through all 36 angles twice.
    for (int k = 0; k < 72; ++k) {
        SimulationTick(100);
        SCOPED_TRACE(k);
        EXPECT_LT(g_SimAngle, 360);
        for (const auto* current : {&g_QcCurrent, &g_Pd1Current, &g_Pd2Current}) ASSERT_LE(*current, 3000);
        for (const auto* voltage : {&g_QcVoltage, &g_Pd1Voltage, &g_Pd2Voltage}) {
            ASSERT_GE(*voltage, 9020);
            ASSERT_LT(*voltage, 10020);
        }
        zeroCurrents += g_QcCurrent == 0;
        // The index of these histories names the newest entry, unlike g_HistoryIndex, which names
        // the slot to be written next.
        EXPECT_EQ(g_pAuxHistory[kAuxPortQc]->current[g_pAuxHistory[kAuxPortQc]->index], g_QcCurrent);
        EXPECT_EQ(g_pAuxHistory[kAuxPortPd1]->voltage[g_pAuxHistory[kAuxPortPd1]->index], g_Pd1Voltage);
        EXPECT_EQ(g_pAuxHistory[kAuxPortPd2]->current[g_pAuxHistory[kAuxPortPd2]->index], g_Pd2Current);
        EXPECT_GE(g_PdVoltage, 5000);
        EXPECT_LT(g_PdVoltage, 10000);
        EXPECT_GE(g_PdCurrent, 500);
        EXPECT_LT(g_PdCurrent, 2500);
        EXPECT_EQ(g_PdNeedle, g_PdCurrent);
        EXPECT_GE(g_CableVoltage, 3700);
        EXPECT_LT(g_CableVoltage, 3800);
        EXPECT_GE(g_CableCurrent, 100);
        EXPECT_LT(g_CableCurrent, 600);
        EXPECT_EQ(g_CableNeedle, g_CableCurrent);
        EXPECT_EQ(g_WelderVoltage, 5600);
    }
    // In each pass through the 36 angles, the 17 from 190 to 350 have a negative sine, which makes
    // 34. The bound is a minimum because the sine at 0 and 180 may also give no current.
    EXPECT_GE(zeroCurrents, 34);
}

TEST_F(SimulationTickTest, TemperaturesRiseEvery500msAndRestartPast500) {
    const struct {
        std::uint16_t iron, iron2, hotAir, hotAirExt;
        std::uint16_t nextIron, nextIron2, nextHotAir, nextHotAirExt;
    } cases[] = {
        {100, 100, 100, 100, 110, 120, 110, 110},
        {490, 480, 490, 490, 500, 500, 500, 500},
        {495, 490, 495, 491, 50, 100, 40, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iron);
        // One more 100 ms tick reaches 500, the multiple at which temperatures move.
        g_TickMsCount = 400;
        g_IronTemp = c.iron;
        g_Iron2Temp = c.iron2;
        g_HotAirTemp = c.hotAir;
        g_HotAirExtTemp = c.hotAirExt;
        for (std::uint16_t k = 0; k < 48; ++k) {
            g_IronTempCurve[k] = k;
            g_HotAirExtCurve[k] = static_cast<std::uint16_t>(k + 100);
        }
        SimulationTick(100);
        EXPECT_EQ(g_IronTemp, c.nextIron);
        EXPECT_EQ(g_Iron2Temp, c.nextIron2);
        EXPECT_EQ(g_HotAirTemp, c.nextHotAir);
        EXPECT_EQ(g_HotAirExtTemp, c.nextHotAirExt);
        EXPECT_EQ(g_IronTempCurve[0], c.nextIron);
        EXPECT_EQ(g_Iron2TempCurve[0], c.nextIron2);
        EXPECT_EQ(g_HotAirTempCurve[0], c.nextHotAir);
        EXPECT_EQ(g_HotAirExtCurve[0], c.nextHotAirExt);
        // The curve shifts up by one with the newest value at 0: the old entry 0 moves to 1, the
        // old 46 to 47, and the old 47 drops out.
        EXPECT_EQ(g_IronTempCurve[1], 0);
        EXPECT_EQ(g_IronTempCurve[47], 46);
        EXPECT_EQ(g_HotAirExtCurve[47], 146);
    }

    g_TickMsCount = 0;
    g_IronTemp = 100;
    SimulationTick(100);
    EXPECT_EQ(g_IronTemp, 100) << "only on multiples of 500 ms";
}

}  // namespace
