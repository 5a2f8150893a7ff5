#pragma once

#include <cstdint>

// Screen 2: a running chart of the main output current with the readouts below it.
std::int32_t BQN5214WaveScreen();
