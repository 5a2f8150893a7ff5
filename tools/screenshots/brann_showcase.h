#pragma once

#include <cstdint>

// Settings and readings of a Brann box at work: both outputs on, both ports above 50 mA, the
// welder's capacitor still charging. The screens run in a scratch folder, so the needle
// screens' "Angle.txt" lands there.
void ApplyBrannShowcaseState(std::uint8_t language);

// The output and port currents swinging from tick to tick, so that needles and curves move.
void AdvanceBrannShowcase(int tick);
