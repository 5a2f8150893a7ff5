#pragma once

#include <cstdint>

#include "lcd/colour.h"

// Where a screen shows one of its status marks: the mark's colour over the ground colour.
struct StatusMarkPlace {
    std::uint16_t x;
    std::uint16_t y;
    COLORREF colour;
    COLORREF ground;
};

// The 52 x 22 output mark: ON in green or OFF in the place's colour, by g_OutputOn.
void Supply6240DrawOutputMark(const StatusMarkPlace& place);
// The buzzer on or off, by g_BeepOn.
void Supply6240DrawBuzzerMark(const StatusMarkPlace& place);
// CC or CV, by g_PowerMode.
void Supply6240DrawModeMark(const StatusMarkPlace& place);

// The "T" indication the Meter's mark and Config's header picture show: both words of
// g_TIndicator set.
bool Supply6240TIndicated();
