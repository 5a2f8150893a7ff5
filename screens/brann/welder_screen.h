#pragma once

#include <cstdint>

// Screen 8: the battery spot welder: the capacitor's voltage and the second pulse large, the
// first pulse, the interval and the second pulse on the knob.
std::int32_t BrannWelderScreen();

extern std::uint16_t g_BrannWelderField;    // 0 first pulse, 1 interval, 2 second pulse
extern std::uint16_t g_BrannWelderMessage;  // 0 charging message shown, 1 cleared, 0xFFFF none yet
