#pragma once

#include <cstdint>

// Screen 2, "Temp curve": the last 48 air and external temperatures plotted every 500 ms,
// the set temperature, air bars and external temperature below. The temperature lock does
// not hold here. Returns 1 for the user setup, 2 when the gun cools down, 0 to stop.
std::int32_t HotAir617CurveScreen();

// The plot row of a temperature: 0..550 degrees over 220 rows from row 248 up.
std::uint16_t HotAir617CurveRow(std::uint16_t temperature);

// Whether air bar i (0..49) is lit: up to air / 2, so air 0 still lights bar 0.
bool HotAir617AirBarLit(std::int32_t bar, std::int32_t air);
