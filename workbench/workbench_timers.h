#pragma once

#include <array>
#include <cstdint>

// The workbench's three simulation timers: 101 every 100 ms, 102 every 20 ms (the 20 ms
// flag's own period), 103 every 50 ms, each calling SimulationTick with its period.
struct WorkbenchTimer {
    int id;
    std::uint32_t periodMs;
};
inline constexpr std::array<WorkbenchTimer, 3> kWorkbenchTimers{{{101, 100}, {102, 20}, {103, 50}}};

// One tick of timer `id`. While the box's HID link is in mode 1 it supplies the readings, so
// only the simulated readings stop: the flags, the clock and the counters go on.
void OnWorkbenchTimer(int id, bool linkSuppliesReadings);
