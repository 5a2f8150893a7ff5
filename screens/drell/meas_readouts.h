#pragma once

#include <cstdint>

#include "screens/drell/digits.h"

// The measured voltage, current and power of one Drell screen.
struct DrellMeasPlace {
    DrellDigits digits;  // voltage and power
    std::uint16_t voltageX;
    std::uint16_t voltageY;
    COLORREF voltageColour;
    const char* voltageSuffix;  // may be null
    DrellDigits currentDigits;
    std::uint16_t currentX[3];  // by unit: uA, mA, A
    std::uint16_t currentY;
    DrellBox currentBox;
    std::uint16_t unitChangeWidth;  // the box's width when the unit changed or is A; 0: cleared only then
    // The unit: a text in the current's digit font at unitX, or the image of its prefix
    // beside the A the layout draws (null for none).
    bool unitAsText;
    std::uint16_t unitX[3];
    std::uint16_t unitY;
    const std::uint8_t* unitImages[3];
    COLORREF currentColour;  // mode 0
    bool showsPower;
    DrellBox power;  // the widest power text, four digits and the point, cleared before each
    bool snap;  // a current within 1 uA of the set point shows as the set point
    COLORREF background;
};

// What a screen remembers of its current readout between passes; reset on entry.
struct DrellMeasState {
    std::uint8_t unit = 0xFF;
};

// The voltage shown: the set point when the reading is within 20 mV of it.
std::uint16_t DrellShownVoltage(std::uint16_t measured, std::uint16_t set);
// The current shown (uA): with snap, the set point (mA) when the reading is within 1 uA of it.
std::uint32_t DrellShownCurrent(std::uint32_t measured, std::uint16_t setMilliamps, bool snap);
// mW from mV and uA, in whole mA as the instrument counts.
std::uint32_t DrellPower(std::uint32_t millivolts, std::uint32_t microamps);

// Draws the readouts that changed since the last call; writes g_MeasPower.
void DrellMeasReadouts(const DrellMeasPlace& place, DrellMeasState& state);
