#pragma once

#include <cstdint>

// The marks the BQN5214D screens place, each at the screen's own place and in its colours.
namespace bqn5214 {

// The ON or OFF image of g_OutputOn in its 52 x 22 cell, cleared to the ground first.
void DrawOutputMark(std::uint16_t x, std::uint16_t y, std::uint16_t onColour, std::uint16_t offColour,
                    std::uint16_t ground);

// CC or CV by g_PowerMode.
void DrawModeMark(std::uint16_t x, std::uint16_t y, std::uint16_t colour, std::uint16_t ground);

// A knob's cell cleared to black, then the lock image (locked) or the step image of the step.
struct KnobMarkPlace {
    std::uint16_t cellX;
    std::uint16_t cellY;
    std::uint16_t cellWidth;
    std::uint16_t cellHeight;
    std::uint16_t lockX;
    std::uint16_t lockY;
    std::uint16_t stepX;
    std::uint16_t stepY;
};

void DrawKnobMark(const KnobMarkPlace& place, bool locked, bool coarse);
void DrawVoltageKnobMark(const KnobMarkPlace& place);
void DrawCurrentKnobMark(const KnobMarkPlace& place);

void DrawProtectBracket(std::uint16_t x, std::uint16_t y, std::uint16_t colour, std::uint16_t ground);

}  // namespace bqn5214
