#pragma once

#include <cstddef>
#include <cstdint>

#include "lcd/colour.h"
#include "screens/drell/digits.h"

// The QC, PD1 and PD2 readouts of one Drell screen, each a column of voltage, current and
// power in the 12 x 16 digits.
struct DrellPortPlace {
    std::uint16_t x;
    std::uint16_t voltageY;
    std::uint16_t currentY;
    std::uint16_t powerY;
    COLORREF background;
};

constexpr std::size_t kDrellPortCount = 3;  // QC, PD1, PD2: the order of g_PortActive
using DrellPortPlaces = DrellPortPlace[kDrellPortCount];

// A port's current is shown above this on QC, above 0 on the PD ports; the activity mark and
// the charging pictures follow the same 10 mA on every port.
constexpr std::uint16_t kDrellPortActiveAbove = 10;  // mA

// The five-frame charging pictures some screens show beside each active port (40 x 41, the
// frame's 0 pixels in the port's colour). The counter moves one frame a readout pass.
struct DrellChargingFrames {
    std::uint16_t x[kDrellPortCount];
    std::uint16_t y[kDrellPortCount];
    std::uint32_t* counter;
    DrellBox panels[kDrellPortCount];  // the rounded panel under each, whose corner a box may reach
};

// Draws the fields that changed since they were drawn, and the charging frames when given;
// writes the port powers and g_PortActive.
void DrellPortReadouts(const DrellPortPlaces& places, const DrellChargingFrames* charging = nullptr);
