#pragma once

#include <cstdint>

// Screen 6: the battery charger and tester page, a frame without data; any clicked key or a
// knob goes back to the menu.
std::int32_t OsselBatteryScreen();
