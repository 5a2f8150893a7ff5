#pragma once

#include <cstdint>

// Settings and readings of an Ossel supply at work: output on at 12 V, both ports charging,
// counters running, the Complex needle on the main output. The screens run in a scratch
// folder, so the Complex screen's "Angle.txt" lands there.
void ApplyOsselShowcaseState(std::uint8_t language);

// The output and port currents swinging from tick to tick, so that needles and traces move.
void AdvanceOsselShowcase(int tick);
