#pragma once

#include <cstdint>

// Pieces the single-iron GUIs share: the title, the captions, the power bar, the heat bar
// and the set-temperature slider in its two places.
namespace station826 {

// The program's title centred on the band of the given colour (opaque) or over it.
void DrawTitleOn(std::uint16_t band);
void DrawTitleOver();
// The menu and turn-off captions of the bottom band.
void DrawCaptions(std::uint16_t band);
// The heater's power bar at the left edge, from g_PidOutput while the heater is on.
void DrawPowerBar(int power);

enum class HeatBarSide { kLeft, kRight };
// a of b as lit rows of the narrowing bar; b = 0 lights it whole while a is above 0.
void Station826DrawHeatBar(HeatBarSide side, unsigned a, unsigned b);

constexpr int kFirstDraw = -1;
constexpr int kUpdate = 0;
// The set-temperature slider under the temperature GUI's dials.
void Station826DrawTempSlider(int argument);
// The same slider higher up, with the sleep-temperature mark, on the big-temperature GUI.
void Station826DrawPowerSlider(int argument);

}  // namespace station826
