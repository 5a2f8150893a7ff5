#pragma once

#include <cstdint>

// Screen 8: the battery spot welder: the capacitor's voltage and the second pulse large, the
// first pulse, the interval and the second pulse on the knob.
std::int32_t BrannWelderScreen();
