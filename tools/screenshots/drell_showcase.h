#pragma once

#include <cstdint>

// Settings and readings of a Drell supply at work: output on at 12 V, the ports charging, a
// resistance on the tester, counters running and a history of swinging current. The screens
// run in a scratch folder, so "MV_Angle.txt" lands there.
void ApplyDrellShowcaseState(std::uint8_t language);

// The output and port currents swinging from tick to tick, so that needles and traces move.
void AdvanceDrellShowcase(int tick);
