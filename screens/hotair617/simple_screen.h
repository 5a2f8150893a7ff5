#pragma once

#include <cstdint>

// Screen 1, "Simple": the set temperature and the air in boxes of large digits, the measured
// and external temperatures beside them, the presets in the bottom bar. Returns 1 for the
// user setup, 2 when the gun cools down, 0 to stop.
std::int32_t HotAir617SimpleScreen();

// Where the air's digits start: 84 for 0..8, 52 for 9..98, 36 for 99 and 100.
std::uint16_t HotAir617SimpleAirX(std::int32_t air);
