/*
 * Turns momentary readings into running totals, using the system clock's second as the time base.
 * Several calls within one second add to the totals at most once, so the call rate does not change
 * the results.
 */
#include "lcd/run_counters_and_clock.h"

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "platform/clock.h"

namespace {

// mA * mV / 1000 in 64 bits: the main output's product passes 2^32.
std::uint32_t milliwatts(std::uint32_t current, std::uint32_t voltage) {
    // 5000 mA at 12000 mV gives 60000 mW; the division drops any fraction.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(current) * voltage / 1000);
}

// Each call stands for one second, which is why adding mA gives mA*s and adding mW gives mW*s.
void countSecond() {
    g_QcCharge += g_QcCurrent;
    ++g_MainSeconds;
    ++g_QcSeconds;
    ++g_PdSeconds;
    g_MainCharge += g_MeasCurrent;
    g_QcEnergy += milliwatts(g_QcCurrent, g_QcVoltage);
    g_PdCharge += g_PdCurrent;
    g_PdEnergy += milliwatts(g_PdCurrent, g_PdVoltage);
    g_MainEnergy += milliwatts(g_MeasCurrent, g_MeasVoltage);
    g_SecondTick = 1;
    g_MenuSecondTick = 1;
}

}  // namespace

void KeepRunCountersAndClock() {
    const platform::UtcTime now = platform::clock().nowUtc();
    // Must compare before g_ClockSecond is overwritten below. Any difference counts as one second,
    // whatever its size.
    if (now.second != g_ClockSecond) countSecond();
    g_ClockHour = now.hour;
    g_ClockMinute = now.minute;
    g_ClockSecond = now.second;
}
