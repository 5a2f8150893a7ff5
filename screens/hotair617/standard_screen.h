#pragma once

#include <cstdint>

// Screen 0, "Standart": the measured temperature on a dial of 51 dots, the heater and air
// gauges on its sides, the set and external temperatures in the bottom band, the presets in
// the status bar. Returns 1 for the user setup, 2 when the gun cools down, 0 to stop.
std::int32_t HotAir617StandardScreen();

// The readouts the screen redraws one by one: 0 set temperature, 1 air, 2 external
// temperature, 3 heater, 4 measured temperature, 5 clock, 6 presets, 7 lock marks, 8 status.
void HotAir617StandardItem(std::int32_t item);

// Whether dial dot j is lit at `temperature`: dots 1 .. min(temperature, 500) / 10.
bool HotAir617DialDotLit(std::int32_t dot, std::int32_t temperature);

// The heater's power text: "%3dW" of level x 10, "1000" at full mains power, "----" with none.
struct HotAir617PowerText {
    char text[12];
};
HotAir617PowerText HotAir617HeaterPowerText();

// Whether the flames flicker: the gun blows (a fan level) hotter than 100 degrees.
bool HotAir617FlamesFlicker();
