#pragma once

#include <cstdint>

// The user setup's rows: 0 language, 1 brightness, 2 sleep, 3 beep, 4 hose, 5 GUI, and the
// version line 6, which cannot be selected.
constexpr std::int32_t kHotAirSetupLastRow = 5;
constexpr std::int32_t kHotAirSetupRowCount = 7;

// Draws a row's name and value, the name marked when selected.
void HotAir617SetupItem(std::int32_t row, bool selected);

// Changes a row's setting by +1 or -1 within its range (the toggles either way); true when
// the language changed, so the whole setup must be drawn again.
bool HotAir617SetupStep(std::int32_t row, std::int32_t step);
