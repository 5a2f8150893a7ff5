#pragma once

#include <cstdint>

#include "screens/bqn5214/status_marks.h"

// The BQN5214D Needle screen's panel: the meter with its dial and range marks, the titled
// panels of the set points, the ports, the main output and the messages, and the memories.
namespace bqn5214::needle {

constexpr KnobMarkPlace kVoltageKnob{
    .cellX = 398, .cellY = 30, .cellWidth = 20, .cellHeight = 22, .lockX = 398, .lockY = 30, .stepX = 398, .stepY = 30};
constexpr KnobMarkPlace kCurrentKnob{
    .cellX = 398, .cellY = 63, .cellWidth = 20, .cellHeight = 22, .lockX = 398, .lockY = 63, .stepX = 398, .stepY = 63};

void DrawLayout();
void DrawSetVoltage();
void DrawSetCurrent();
void DrawSetPoints();
void DrawOutputMark();
void DrawProtectionMark();
void DrawMemoryBox(int memory);
void DrawVoltageKnobMark();
void DrawCurrentKnobMark();
void DrawClock();

}  // namespace bqn5214::needle
