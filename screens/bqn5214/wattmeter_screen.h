#pragma once

#include <cstdint>

// Screen 3: voltage, current, power and counters of the main output and both ports.
std::int32_t BQN5214WattMeterScreen();
