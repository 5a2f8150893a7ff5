#pragma once

#include <cstdint>

// Screen 0: the needle over any one output, the readings of all four, the knob on the main
// and cable set points and the two output switches.
std::int32_t BrannComplexScreen();
