#pragma once

#include <cstdint>

// Screen 5: the lithium battery charger and reader: one output's current every 20 ms on a
// chart with pause and scroll-back, its voltage and current, and the main or cable switch.
std::int32_t BrannBatteryScreen();

extern std::uint32_t g_BrannBatteryChannel;  // 0 main, 1 cable, 2 QC, 3 PD
