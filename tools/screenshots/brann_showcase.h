#pragma once

#include <cstdint>

// Settings and readings of a Brann box at work: both outputs on near their set points, both
// ports above 50 mA, every needle on its output's current, the welder's capacitor still
// charging, the menu's selected name lit when captured. The screens run in a scratch folder,
// so the needle screens' "Angle.txt" lands there.
void ApplyBrannShowcaseState(std::uint8_t language);

// The output and port currents swinging in reports 100 ms apart, so that needles and curves
// move.
void AdvanceBrannShowcase(int tick);
