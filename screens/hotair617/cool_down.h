#pragma once

#include <cstdint>

// Screen 3, shown while the gun cools before it switches off: the current temperature
// against the 75 C target. Returns 1 when the gun reports it has cooled, 0 when the program
// must stop.
std::int32_t HotAir617CoolDownScreen();

// The current temperature in the 40 x 45 digits: "%2dC " below 100 (the blank covers the old
// third digit), else "%3dC".
void HotAir617CoolDownTick();

// The cool-down screen's readouts by number: 0 the current temperature, 1 the clock
// "%2d:%02d:%02d" at (380, 9), white on black.
void HotAir617CoolDownItem(std::int32_t item);
