#pragma once

#include <cstdint>

#include "screens/bqn5214/status_marks.h"

// The BQN5214D Wave OSC screen's panel below the chart: the status row, the time labels, the
// memory boxes and the two fading rows.
namespace bqn5214::wave {

constexpr KnobMarkPlace kVoltageKnob{
    .cellX = 210, .cellY = 278, .cellWidth = 20, .cellHeight = 22, .lockX = 210, .lockY = 278, .stepX = 210, .stepY = 281};
constexpr KnobMarkPlace kCurrentKnob{
    .cellX = 312, .cellY = 278, .cellWidth = 20, .cellHeight = 22, .lockX = 312, .lockY = 278, .stepX = 312, .stepY = 281};

void DrawLayout();
void DrawOutputMark();
void DrawProtectionMark();
void DrawMemoryBox(int memory);
void DrawVoltageKnobMark();
void DrawCurrentKnobMark();
void DrawClock();

}  // namespace bqn5214::wave
