#pragma once

#include <cstdint>

// Screen 0, "Standart": a half-circle needle meter over a scrolling chart of voltage and
// current, driven by a test-current ramp (the PC has no cable to measure). Writes its dial tables
// as "PowerCableA1.txt" on entry. Returns 0 on F1 held or when the program must stop.
std::int32_t KalderCableStandardScreen();

// One pass's work: the ramp, the rings, the readouts, the needle, the clock.
void KalderCableStandardTick();
