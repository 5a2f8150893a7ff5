#pragma once

#include <cstddef>
#include <cstdint>

// Where the WattMeter places its rows and marks, and the parts of its panel that the screen
// draws again. Outputs in row order: the main output, then the QC30, PD#1 and PD#2 ports.
namespace supply6240::wattmeter {

constexpr std::size_t kOutputCount = 4;
constexpr std::size_t kPortCount = 3;  // outputs 1..3

constexpr std::uint16_t kReadoutY[kOutputCount] = {28, 97, 166, 235};
constexpr std::uint16_t kCounterY[kOutputCount] = {65, 134, 203, 272};
constexpr std::uint16_t kVoltageX = 132;  // also the run time
constexpr std::uint16_t kCurrentX = 264;  // also the charge
constexpr std::uint16_t kPowerX = 382;    // also the energy

constexpr std::uint16_t kPortMarkX = 16;
constexpr std::uint16_t kPortMarkY[kPortCount] = {130, 199, 268};
constexpr std::uint16_t kChargingMarkX = 16;
constexpr std::uint16_t kChargingMarkY[kPortCount] = {88, 157, 226};
constexpr std::uint16_t kChargingMarkSize = 40;

constexpr std::uint32_t kBandColour = 0x802020;
constexpr std::uint32_t kPortIdleColour = 0x808080;
constexpr std::uint32_t kPortBusyColour = 0x000080;
constexpr std::uint32_t kPortBusyFromMa = 51;

// Everything drawn on entry: band, title, buzzer, separators, bottom bar, knob cells, output
// and mode marks and the port marks; the readouts, counters and clock follow on the ticks.
void DrawLayout();

void DrawVoltageKnobCell();
void DrawCurrentKnobCell();
void DrawOutputMark();
void DrawBuzzer();
// Grey while the port draws less than 51 mA.
void DrawPortMark(std::size_t port, std::uint16_t currentMa);
// The charging mark of port 0..2 drawn, or its cell cleared to black.
void DrawChargingMark(std::size_t port, bool shown);

}  // namespace supply6240::wattmeter
