#pragma once

#include <cstdint>

// Screen 2, "Analog Meter": a circular dial of 240 degrees over 0..4000 mA with random test
// values. Writes its dial tables as "AngleB.txt" on entry. Returns 0 on F1 held or when the
// program must stop.
std::int32_t KalderCableAnalogScreen();

// The needle at a current: the last one erased (its dot too, and the marks about the hub and
// the label it may have covered redrawn), then the new one drawn.
void KalderCableAnalogNeedle(std::uint16_t milliAmps);

// The label an erased needle at this current may have covered, or -1: the dial tables must
// have been computed.
std::int32_t KalderCableAnalogLabelUnder(std::int32_t milliAmps);
