#pragma once

#include <cstdint>

// Screen 2: a running chart of the main output current with the readouts below it.
std::int32_t BQN5214WaveScreen();

// The screen's own write index into g_WaveSamples16, kept from one visit to the next.
extern std::uint16_t g_BQN5214WaveIndex;
