#pragma once

#include <cstdint>

#include "screens/bqn5214/status_marks.h"

// The BQN5214D WattMeter screen's panel: three rows (main output, QC3.0, PD3.0), each with its
// readouts and its counters below them.
namespace bqn5214::wattmeter {

constexpr int kRowCount = 3;
constexpr std::uint16_t kReadoutY[kRowCount] = {38, 130, 222};
constexpr std::uint16_t kCounterY[kRowCount] = {78, 170, 262};
constexpr std::uint16_t kVoltageX = 132;  // also the run time
constexpr std::uint16_t kCurrentX = 252;  // also the charge
constexpr std::uint16_t kPowerX = 372;    // also the energy
constexpr std::uint16_t kBandColour = 0x2110;

constexpr KnobMarkPlace kVoltageKnob{
    .cellX = 110, .cellY = 38, .cellWidth = 20, .cellHeight = 22, .lockX = 110, .lockY = 38, .stepX = 110, .stepY = 41};
constexpr KnobMarkPlace kCurrentKnob{
    .cellX = 230, .cellY = 38, .cellWidth = 20, .cellHeight = 22, .lockX = 230, .lockY = 38, .stepX = 230, .stepY = 41};

void DrawLayout();
void DrawOutputMark();
void DrawProtectBracket();
// Port 0 QC3.0, 1 PD3.0: grey while it draws less than 51 mA, else dark red.
void DrawPortMark(int port);
void DrawClock();

}  // namespace bqn5214::wattmeter
