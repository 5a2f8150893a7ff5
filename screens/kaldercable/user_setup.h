#pragma once

#include <cstdint>

// The user setup the driver runs after every screen: language, protect current,
// brightness, meter scale, GUI and beep. Returns 0 on Quit or when the program must stop.
std::int32_t KalderCableUserSetup();

// The selected row and the walk's direction back to their start (row 0, forward).
void KalderCableResetSetup();
