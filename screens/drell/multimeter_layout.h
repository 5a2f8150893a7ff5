#pragma once

#include <cstdint>

#include "screens/drell/soft_keys.h"
#include "screens/drell/texts.h"

// The MultiMeter's four functions in the order of its cards and of F2..F5.
struct DrellMeterFunction {
    std::uint8_t code;  // as g_TesterMode
    drell::Text card;
    drell::Text title;
    drell::Text range;
    const std::uint8_t* picture;  // 40 x 40 alpha
    COLORREF cardColour;
};

constexpr int kDrellMeterFunctionCount = 4;
extern const DrellMeterFunction kDrellMeterFunctions[kDrellMeterFunctionCount];
extern const DrellSoftKeyBar kMultiMeterSoftKeys;

// The function's card index, or -1 for a code the tester does not have.
int DrellMeterFunctionIndex(std::uint8_t code);

void DrellDrawFunctionHeader(std::uint8_t function);
// Seven rows centred on y, narrowing by a pixel a side each row away; green when selected.
void DrellDrawSelectBar(bool selected, std::uint16_t x, std::uint16_t y, std::uint16_t length);
void DrellMultiMeterLayout();
