#pragma once

#include <cstdint>

// Screen 3 of the 6240 program: voltage, current and power of the main output and the three
// charger ports with their run-time, charge and energy counters, a clock, the set points
// edited in place and a counter reset key for each output.
std::int32_t Supply6240WattMeterScreen();
