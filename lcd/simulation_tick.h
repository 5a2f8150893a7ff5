#pragma once

#include <cstdint>

#include "platform/shared_value.h"

// The workbench's stand-in for an instrument, driven by its window timers on the UI
// thread: 20 and 50 raise their tick flag; 100 also raises the slower flags, keeps the
// screen clock and produces the simulated readings and their histories.
void SimulationTick(std::uint32_t periodMs);

// The same while the box's link supplies the readings: 100 raises the flags and keeps the
// clock and counters, but produces no simulated readings.
void SimulationTickWithoutReadings(std::uint32_t periodMs);

extern platform::SharedValue<std::uint32_t> g_TickMsCount;  // ms counted by the 100 ms calls
extern platform::SharedValue<std::int32_t> g_SimAngle;      // phase in degrees, 0..350 in steps of 10
extern platform::SharedValue<std::int32_t> g_bRandomSamples;  // random main current samples; set by a page thread
