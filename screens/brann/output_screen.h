#pragma once

#include <cstdint>

// Screens 2 and 4: the needle and the readings of one output (main on Power, cable on
// Cables), its two set points on the knob, its switch, and the QC and PD ports in small print.
std::int32_t BrannPowerScreen();
std::int32_t BrannCableScreen();
