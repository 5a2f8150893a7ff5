#pragma once

#include <cstdint>

// Settings and readings of a 6240 at work, so that every readout and mark of its screens
// shows something: the output on at 12 V, ports charging, counters running.
void ApplySupply6240ShowcaseState(std::uint8_t language);

// The output current swinging from tick to tick, so that the needle and the chart move.
void AdvanceSupply6240Showcase(int tick);
