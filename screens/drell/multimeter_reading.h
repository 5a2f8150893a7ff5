#pragma once

#include <cstdint>

#include "screens/drell/reading_format.h"

// The MultiMeter's large reading: the text of each function, chosen by the rounded text.
DrellTesterText DrellMeterTextOf(std::uint8_t function, std::int32_t value);

// What the reading drew last; `drawn` falls on entry, so the first pass draws whatever comes.
struct DrellMeterReadingState {
    bool drawn = false;
    std::uint8_t function = 0;
    std::int32_t value = 0;
};

// Draws the reading and the selection bars when the tester's function or value changed.
void DrellMultiMeterReadout(DrellMeterReadingState& state);
