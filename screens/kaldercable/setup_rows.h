#pragma once

#include <cstdint>

// The user setup's ten rows: 0 language, 1 protect current, 2 brightness, 3 rotation, 4 meter
// scale, 5 GUI, 6 beep, 7 box number, 8 version, 9 help.
constexpr std::int32_t kCableSetupLastRow = 9;

// Draws a row's band, name and value, the band marked when selected.
void KalderCableSetupItem(std::int32_t row, bool selected);

// Modi on a row: the next value, wrapping at its end (rows without a setting do nothing);
// true when the language changed, so the whole setup must be drawn again.
bool KalderCableSetupModi(std::int32_t row);
