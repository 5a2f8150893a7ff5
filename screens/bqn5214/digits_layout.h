#pragma once

#include <cstdint>

// The BQN5214D Digits screen's panel: bands, the left column of marks, the large readouts,
// the port panel, the set values with their knob cells and the memory row.
namespace bqn5214::digits {

constexpr std::uint16_t kBandColour = 0x120C;
constexpr std::uint16_t kColumnColour = 0x2088;

void DrawLayout();
// Black on odd counts, else the value's colour.
void DrawSetVoltage(std::uint16_t countdown);
void DrawSetCurrent(std::uint16_t countdown);
void DrawVoltageKnobCell();
void DrawCurrentKnobCell();
void DrawOutputMark();
void DrawProtectionMark();
void DrawMemoryRow();
void DrawClock();

}  // namespace bqn5214::digits
