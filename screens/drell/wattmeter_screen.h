#pragma once

#include <cstdint>

// Screen 5 of the Drell program: the main output's set and measured values, and each port's
// readings, run time, charge and energy.
std::int32_t DrellWattMeterScreen();
