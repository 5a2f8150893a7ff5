#pragma once

#include <cstdint>
#include <optional>

#include "lcd/colour.h"

// One set-point knob's cell as a screen shows it: cleared to its ground, then the knob itself
// (dark while locked), the lock while locked, else the step image and the step text. A screen
// leaves out the parts it does not show.
struct KnobMarkPart {
    std::uint16_t x;
    std::uint16_t y;
    COLORREF colour;
};

struct KnobMarkStyle {
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t width;
    std::uint16_t height;
    COLORREF ground;
    bool mixed;  // the lock and step images are mixed into the cell, not drawn over the ground
    std::optional<KnobMarkPart> knob;
    std::optional<KnobMarkPart> lock;
    std::optional<KnobMarkPart> step;
    std::optional<KnobMarkPart> text;  // in ASCII font 0
};

void Supply6240DrawKnobMark(const KnobMarkStyle& style, bool locked, bool coarse);
