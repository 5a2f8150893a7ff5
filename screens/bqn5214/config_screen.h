#pragma once

#include <cstdint>

// Screen 6: the six settings and the version line.
std::int32_t BQN5214ConfigScreen();
