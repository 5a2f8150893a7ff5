#pragma once

#include <cstdint>

// Screen 5: the lithium battery charger and reader: one output's current every 20 ms on a
// chart with pause and scroll-back, its voltage and current, and the main or cable switch.
std::int32_t BrannBatteryScreen();
