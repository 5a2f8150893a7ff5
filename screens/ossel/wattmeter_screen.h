#pragma once

#include <cstdint>

// Screen 2: voltage, current, power, run time, charge and energy of the main output and the
// two ports, each output's counters reset on its own key.
std::int32_t OsselWattMeterScreen();
