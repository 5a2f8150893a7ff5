#pragma once

#include <cstddef>

#include "screens/6240/charger_layout.h"

// The charger screen's voltage, current and power readouts, served on the 200 ms tick.
struct ChargerReadouts {
    bool force = true;         // draw all three on the next tick, cached or not
    bool portMarkLit = false;  // what the port mark shows now
};

// Draws each readout of the port whose value differs from its g_DisplayCache slot (all of
// them when forced), computes the port's power into its global and clears the force flag.
// The port mark is drawn again when the current has moved to the other side of 50 mA from
// the one it shows.
void DrawChargerReadouts(std::size_t channelIndex, ChargerReadouts& readouts);
