#pragma once

#include <cstdint>

// Screen 0: the needle over any one output, the readings of all four, the knob on the main
// and cable set points and the two output switches.
std::int32_t BrannComplexScreen();

// The Complex screen's mode, as the workbench's page reads it: 0 switches, 1 meter settings.
extern std::uint16_t& g_BrannComplexMode;
