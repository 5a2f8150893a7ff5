#pragma once

#include <cstdint>

#include "lcd/colour.h"

// The port protection mark: the bracket, bright while the output is on and the protection
// voltage is at or above the set voltage, and, on the Meter and Digits screens, the protection
// voltage beside it, green while the set voltage stays below it.
struct ProtectionMarkStyle {
    std::uint16_t bracketX;
    std::uint16_t bracketY;
    std::uint16_t valueX;
    std::uint16_t valueY;
    COLORREF armed;
    COLORREF idle;
    COLORREF ground;
    bool value = true;  // the protection voltage is shown
};

void Supply6240DrawProtectionMark(const ProtectionMarkStyle& style);
