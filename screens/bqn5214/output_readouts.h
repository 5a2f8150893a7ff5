#pragma once

#include <cstdint>

#include "screens/common/readout_field.h"

// The readouts the Needle and Digits screens share on their 500 ms tick: each port's voltage,
// current and power, then the main output's, each drawn again only when it moved.
namespace bqn5214 {

struct ReadoutPlace {
    std::uint16_t x;
    std::uint16_t y;
};

struct PortReadoutStyle {
    ReadoutPlace qc[3];  // voltage, current, power
    ReadoutPlace pd[3];
    std::uint16_t currentColour;
    std::uint16_t powerColour;
};

struct MainReadoutStyle {
    const ReadoutFont* font;
    ReadoutPlace voltage;
    ReadoutPlace current;
    ReadoutPlace power;
    std::uint16_t voltageColour;
    std::uint16_t currentColour;
    std::uint16_t powerColour;
};

// Main readouts drawn on the next tick whatever their slots hold: both as a screen is
// entered, since a 0xFFFF current equals an emptied slot, and after a set point changed, since
// they may show it.
struct MainReadoutState {
    bool voltagePending = true;
    bool currentPending = true;
    void setPointsChanged() { voltagePending = currentPending = true; }
};

void DrawPortReadouts(const PortReadoutStyle& style);
void DrawMainReadouts(const MainReadoutStyle& style, MainReadoutState& state);

}  // namespace bqn5214
