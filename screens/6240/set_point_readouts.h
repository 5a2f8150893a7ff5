#pragma once

#include <cstdint>

#include "screens/6240/readout_fields.h"

// The set voltage in blue and the set current in pink over black, on the Meter and Digits
// screens, each in its screen's digit font and place.
struct SetPointReadoutStyle {
    const supply6240::DigitsFont& font;
    std::uint16_t voltageX;
    std::uint16_t voltageY;
    std::uint16_t currentX;
    std::uint16_t currentY;
};

void Supply6240DrawSetVoltage(const SetPointReadoutStyle& style);
void Supply6240DrawSetCurrent(const SetPointReadoutStyle& style);
