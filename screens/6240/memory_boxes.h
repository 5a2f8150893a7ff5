#pragma once

#include <cstddef>
#include <cstdint>

#include "lcd/colour.h"

// The bottom row of the Meter and Digits screens: memories M1..M4 (boxes 0..3, box i from
// x = 96 i) and the main-menu box (box 4). Each screen gives its frame and its colours.
constexpr std::size_t kSupply6240MemoryBoxCount = 5;

struct MemoryBoxText {
    const char* text;  // null: not drawn
    std::uint16_t dx;  // from the box's left edge
    COLORREF colour;
};

struct MemoryBoxStyle {
    std::uint16_t y;
    COLORREF ground;
    MemoryBoxText prefix;     // before the voltage
    std::uint16_t voltageDx;
    COLORREF voltageColour;
    MemoryBoxText separator;  // between voltage and current
    std::uint16_t currentDx;
    COLORREF currentColour;
    COLORREF menuColour;
    void (*frame)(std::size_t box);  // may be null
};

// Box `box` (one past the last draws nothing) with its frame.
void Supply6240DrawMemoryBox(const MemoryBoxStyle& style, std::size_t box);
void Supply6240DrawMemoryBoxes(const MemoryBoxStyle& style);
