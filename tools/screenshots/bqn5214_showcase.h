#pragma once

#include <cstdint>

#include "screens/common/screen_driver.h"

// The BQN5214D program as the screenshot tool and the benchmarks draw it: its seven screens
// and the main menu at index 7.
const ScreenProgram& BQN5214ShowcaseProgram();

// Settings and readings of a BQN5214D at work, so that every readout and mark shows
// something: both ports charging, the gauges' aux words, counters running.
void ApplyBQN5214ShowcaseState(std::uint8_t language);

// The output current swinging from tick to tick, so that the needle and the charts move.
void AdvanceBQN5214Showcase(int tick);
