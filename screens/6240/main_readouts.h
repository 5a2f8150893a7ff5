#pragma once

#include <cstdint>

#include "lcd/colour.h"
#include "screens/6240/readout_fields.h"

// The main output's voltage, current and power readouts of the Meter and Digits screens.

struct MainReadoutPlace {
    std::uint16_t x;
    std::uint16_t y;
    COLORREF colour;
};

struct MainReadoutStyle {
    const supply6240::DigitsFont& font;
    MainReadoutPlace voltage;
    MainReadoutPlace current;
    MainReadoutPlace power;
    bool units;  // "V", "A" and "W" after the numbers
    std::uint32_t (*powerOf)(std::uint32_t millivolts, std::uint32_t tenthMilliamps);
};

// The set voltage when the measured one lies within 20 mV of it, else the measured one (mV).
std::uint32_t Supply6240ShownVoltage(std::uint32_t measured, std::uint32_t set);
// In 0.1 mA: the set current when the measured one (0.1 mA) lies within 1 mA of it (mA).
std::uint32_t Supply6240ShownCurrent(std::uint32_t measured, std::uint32_t set);

// The main power in mW as the two screens compute it; a power past 32 bits stays at the
// largest value a readout slot can take.
std::uint32_t Supply6240MeterPower(std::uint32_t millivolts, std::uint32_t tenthMilliamps);
std::uint32_t Supply6240DigitsPower(std::uint32_t millivolts, std::uint32_t tenthMilliamps);

// Readouts drawn on the next tick whatever their slots hold: both after the layout, since a
// reading may equal an emptied slot, and one whose set point changed, since it may show it.
struct MainReadoutState {
    bool voltagePending = true;
    bool currentPending = true;
};

// One readout tick: each readout that moved past its threshold or is pending is stored and
// drawn, and the power goes into g_MeasPower.
void DrawMainReadouts(const MainReadoutStyle& style, MainReadoutState& state);
