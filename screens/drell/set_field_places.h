#pragma once

#include <cstdint>

#include "screens/drell/digits.h"
#include "screens/drell/set_fields.h"
#include "screens/drell/tester_readout.h"

// Where and how one editing screen draws its set fields.
struct DrellKnobMarkPlace {
    // Boxed marks clear the box and show the lock picture while locked, else the knob picture
    // and the step text; recoloured marks keep the knob picture, in the lock colour while
    // locked, and always show the step text.
    bool recoloured;
    DrellBox box{};  // boxed marks
    std::uint16_t lockX = 0;
    std::uint16_t lockY = 0;
    int lockOrientation = 0;
    COLORREF lockBackground = 0;
    COLORREF lockColour;
    const std::uint8_t* knobImage;
    std::uint16_t knobX;
    std::uint16_t knobY;
    COLORREF knobColour;
    std::uint16_t stepX;
    std::uint16_t stepY;
    COLORREF stepColour;
    const char* steps[2];  // fine, coarse
};

struct DrellSetFieldPlaces {
    COLORREF background;      // set values and knob marks
    COLORREF markBackground;  // output, protection, current mode and CV/CC
    DrellDigits setDigits;
    bool setMilli4;  // set values with FormatMilli4 instead of FormatMilli3
    // The widest set value with its unit, cleared before each.
    std::uint16_t setWidth;
    std::uint16_t setHeight;
    std::uint16_t setVoltageX;
    std::uint16_t setVoltageY;
    COLORREF setVoltageColour = 0xC0C0C0;
    std::uint16_t setCurrentX;
    std::uint16_t setCurrentY;
    COLORREF setCurrentColour;  // mode 0
    COLORREF lowCurrentSetColour;
    bool fullColour;  // output and current mode as full-colour images, else as pictures
    DrellBox output;
    DrellBox currentMode;
    std::uint16_t protectX;
    std::uint16_t protectY;
    std::uint16_t protectValueX;
    std::uint16_t protectValueY;
    bool hasPowerMode = false;
    std::uint16_t powerModeX = 0;
    std::uint16_t powerModeY = 0;
    COLORREF powerModeColour = 0;
    bool hasTesterMode = false;
    std::uint16_t testerX = 0;
    std::uint16_t testerY = 0;
    COLORREF testerColour = 0;
    COLORREF testerBackground = 0;
    DrellTesterState* tester = nullptr;  // its unit is forgotten when the mode is drawn
    DrellKnobMarkPlace knobs[2];  // voltage, current
    bool hasClock = false;
    std::uint16_t clockX = 0;
    std::uint16_t clockY = 0;
    COLORREF clockBackground = 0;
    COLORREF clockColour = 0xFFFFFF;
};

void DrellDrawSetField(const DrellSetFieldPlaces& places, DrellSetField field);

// Draws again the set voltage, the set current and the protection mark when a setting they
// show changed since they were drawn, by whatever changed it. Each editing screen's layout
// draws all three first.
void DrellFollowSetPoints(const DrellSetFieldPlaces& places);
