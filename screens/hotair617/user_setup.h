#pragma once

#include <cstdint>

// The user setup the driver runs after every screen: language, brightness, sleep, beep, hose
// and the main screen. Returns 1 on Quit (the screen g_ScreenIndex names follows), 2 when the
// gun cools down, 0 when the program must stop.
std::int32_t HotAir617UserSetup();

// The selected row and the walk's direction back to their start (row 0, forward).
void HotAir617ResetSetup();
