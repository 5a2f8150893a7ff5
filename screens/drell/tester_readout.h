#pragma once

#include <cstdint>

#include "screens/drell/digits.h"
#include "screens/drell/tester_text.h"

// The small tester reading of one Drell screen.
struct DrellTesterPlace {
    std::uint16_t unitX;
    std::uint16_t unitY;
    DrellBox valueBox;  // the text at its corner
    DrellBox overloadBox;
    std::uint16_t overloadX;
    std::uint16_t overloadY;
    COLORREF background;
};

// What the readout drew last; reset on entry, and the unit forgotten when the tester mode is drawn.
struct DrellTesterState {
    std::uint8_t unit = 0xFF;
    DrellTesterText shown{{}, DrellTesterUnit::kNone, false, false};
};

// Draws the unit and the value that changed since they were drawn.
void DrellTesterReadout(const DrellTesterPlace& place, DrellTesterState& state);
