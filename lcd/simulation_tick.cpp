/*
 * Turns window timer periods into tick flags and, on request, invented readings. Both entry points
 * end in one dispatcher and differ only in whether readings are produced. The 100 ms path counts
 * time, raises its flags, then steps the temperatures, the main output and the ports, and ends
 * with the clock. The main output moves the shared angle on before the ports read it, so swapping
 * those two calls would change the port currents.
 */
#include "lcd/simulation_tick.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "lcd/run_counters_and_clock.h"
#include "lcd/sample_history.h"
#include "lcd/screen_wake.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_cascade.h"
#include "platform/msvc_random.h"

platform::SharedValue<std::uint32_t> g_TickMsCount;
platform::SharedValue<std::int32_t> g_SimAngle;
platform::SharedValue<std::int32_t> g_bRandomSamples;

namespace {

constexpr std::size_t kHistoryLength = 512;
constexpr std::size_t kAverageSpan = 8;  // samples before the index behind the readings
constexpr std::size_t kCurveLength = 48;
constexpr std::int32_t kAngleStep = 10;
constexpr std::int32_t kFullTurn = 360;

// Degrees to radians in float with the simulation's value of pi; the sine itself in double.
double sineOfDegrees(std::int32_t degrees) {
    const float radians = static_cast<float>(degrees) * 3.1415925f / 180.0f;
    return std::sin(static_cast<double>(radians));
}

// Every simulated figure draws from this one generator, so adding or reordering a draw changes the
// values the later readings get.
int nextRandom() { return platform::simulationRandom().next(); }

std::uint32_t sumBefore(const platform::SharedValue<std::uint16_t> (&ring)[kHistoryLength], std::size_t index) {
    std::uint32_t sum = 0;
    // Adding the length before subtracting keeps the unsigned index from wrapping below zero:
    // index 3 with back 8 reads slot 507. The slot at index itself is left out.
    for (std::size_t back = 1; back <= kAverageSpan; ++back) sum += ring[(index + kHistoryLength - back) % kHistoryLength];
    return sum;
}

// Newest value first: everything moves one place back and the oldest falls out.
void shiftIn(platform::SharedValue<std::uint16_t> (&curve)[kCurveLength], std::uint16_t value) {
    // Runs from the old end so that each value is copied before its slot is overwritten.
    for (std::size_t k = kCurveLength - 1; k > 0; --k) curve[k] = curve[k - 1];
    curve[0] = value;
}

// Adds step; past 500 the temperature starts again from restart.
void riseTemperature(platform::SharedValue<std::uint16_t>& temperature, std::uint16_t step, std::uint16_t restart) {
    temperature += step;
    // 500 itself is kept; the first iron's next step makes 510 and so goes back to 50.
    if (temperature > 500) temperature = restart;
}

void advanceTemperatures() {
    riseTemperature(g_IronTemp, 10, 50);
    riseTemperature(g_Iron2Temp, 20, 100);
    shiftIn(g_IronTempCurve, g_IronTemp);
    shiftIn(g_Iron2TempCurve, g_Iron2Temp);
    riseTemperature(g_HotAirTemp, 10, 40);
    riseTemperature(g_HotAirExtTemp, 10, 50);
    shiftIn(g_HotAirTempCurve, g_HotAirTemp);
    shiftIn(g_HotAirExtCurve, g_HotAirExtTemp);
}

void sampleMainOutput() {
    const std::int32_t angle = g_SimAngle;
    const double sine = sineOfDegrees(angle);
    const std::size_t index = g_HistoryIndex % kHistoryLength;

    // Swings between 5000 and 25000, in step with the current below because both use the same
    // sine.
    const int voltage = std::min(static_cast<int>(15000.0 + 10000.0 * sine), 30000);
    g_VoltHistory[index] = static_cast<std::uint16_t>(voltage);
    // The sample just stored is not in this mean, so the reading trails it by one tick. Adding 4
    // before dividing rounds to the nearest: a sum of 100 gives 13, not 12.
    g_MeasVoltage = static_cast<std::uint16_t>((sumBefore(g_VoltHistory, index) + kAverageSpan / 2) / kAverageSpan);

    std::uint32_t figure = 0;
    if (g_bRandomSamples != 0) {
        figure = static_cast<std::uint32_t>(nextRandom() % 1000000);
        g_CurrHistory[index] = static_cast<std::uint16_t>(figure);
    } else {
        figure = sumBefore(g_CurrHistory, index);
    }
    g_MainNeedle = static_cast<std::uint16_t>(figure);
    g_HistoryIndex = static_cast<std::uint16_t>((index + 1) % kHistoryLength);

    g_MeasCurrent = static_cast<std::uint32_t>(100000.0 + 100000.0 * sine);
    PushSample(g_MeasVoltage, g_MeasCurrent);

    // 350 is followed by 0, so a full turn takes 36 calls, or 3.6 seconds of 100 ms ticks.
    g_SimAngle = angle + kAngleStep >= kFullTurn ? 0 : angle + kAngleStep;
}

void samplePorts() {
    // Below zero the port reads no current rather than a wrapped word.
    const double current = 3000.0 * sineOfDegrees(g_SimAngle);
    const auto portCurrent = static_cast<std::uint16_t>(current > 0.0 ? static_cast<int>(current) : 0);

    struct Port {
        int number;
        platform::SharedValue<std::uint16_t>& voltage;
        platform::SharedValue<std::uint16_t>& current;
    };
    // The entries hold references, so storing through one updates the global reading itself. The
    // three ports share one current, but each draws its own voltage.
    const Port ports[] = {{kAuxPortQc, g_QcVoltage, g_QcCurrent},
                          {kAuxPortPd1, g_Pd1Voltage, g_Pd1Current},
                          {kAuxPortPd2, g_Pd2Voltage, g_Pd2Current}};
    for (const Port& port : ports) {
        port.voltage = static_cast<std::uint16_t>(9020 + nextRandom() % 1000);
        port.current = portCurrent;
        PushAuxSample(port.number, port.voltage, port.current);
    }

    g_PdVoltage = static_cast<std::uint16_t>(5000 + nextRandom() % 5000);
    g_PdCurrent = static_cast<std::uint16_t>(500 + nextRandom() % 2000);
    g_PdNeedle = g_PdCurrent.load();
    g_CableVoltage = static_cast<std::uint16_t>(3700 + nextRandom() % 100);
    g_WelderVoltage = 5600;
    g_CableCurrent = static_cast<std::uint16_t>(100 + nextRandom() % 500);
    g_CableNeedle = g_CableCurrent.load();
}

void tick100ms(bool simulateReadings) {
    g_TickMsCount += 100;
    const std::uint32_t tick = g_TickMsCount / 100;
    RaiseTickFlags(kSimulation100msCascade, tick);
    if (simulateReadings) {
        // Uses the same period as the 500 ms flag, so the temperatures move on ticks 5, 10, 15,
        // when that flag rises.
        if (TickIsDue(kSimulation100msCascade.every500ms, tick)) advanceTemperatures();
        sampleMainOutput();
        samplePorts();
    }
    KeepRunCountersAndClock();
}

void tick(std::uint32_t periodMs, bool simulateReadings) {
    // The 20 and 50 ms timers raise their flag on every tick. Only the 20 ms one wakes the
    // screens: a screen then passes 50 times a second, not once for each timer, and serves the
    // slower flags and readings on the next 20 ms pass.
    switch (periodMs) {
        case 20:
            // A period of 1 makes tick number 1 due every time, so no count is kept for this
            // timer.
            RaiseTickFlags(kSimulation20msCascade, 1);
            WakeScreen();
            break;
        case 50:
            RaiseTickFlags(kSimulation50msCascade, 1);
            break;
        case 100:
            tick100ms(simulateReadings);
            break;
        default:
            break;
    }
}

}  // namespace

void SimulationTick(std::uint32_t periodMs) { tick(periodMs, true); }

void SimulationTickWithoutReadings(std::uint32_t periodMs) { tick(periodMs, false); }
