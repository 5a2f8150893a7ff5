#pragma once

#include <cstdint>

// Screen 4: the battery spot welder's two pulses and the interval between them.
std::int32_t OsselWelderScreen();

extern std::uint16_t g_OsselWelderField;       // 0 first pulse, 1 interval, 2 second pulse
extern std::uint16_t g_OsselWelderEditWindow;  // seconds in which the knobs edit the field
extern std::uint16_t g_OsselWelderMessage;     // 0 charging message shown, 1 cleared, 0xFFFF neither
