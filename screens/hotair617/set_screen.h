#pragma once

#include <cstdint>

// A spare set screen of the gun that the program's table does not hold: the gun temperature
// in large digits, the set temperature and an air step of 0..10 set with the four keys.
// Returns 0 when the program must stop.
std::int32_t HotAir617SetScreen();

// The gun temperature's colour: white up to 59, warming through 60..127, red from 128.
std::uint16_t HotAir617SetTempColour(std::int32_t temperature);
