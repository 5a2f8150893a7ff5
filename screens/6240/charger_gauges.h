#pragma once

#include <cstdint>

// The charger screen's two needle gauges on the right panel: current above, voltage below.
enum class ChargerGauge : std::uint8_t { kCurrent, kVoltage };

constexpr std::uint16_t kChargerGaugeTop = 81;    // readings past the scale stay here
constexpr std::uint16_t kChargerGaugeNone = 100;  // no needle shown

// The position of a reading: current in steps of 50 mA, voltage in steps of 200 mV.
std::uint16_t ChargerGaugePosition(ChargerGauge gauge, std::uint32_t reading);

// Face, base row and centre image.
void DrawChargerGauge(ChargerGauge gauge);

// The needle at a position 0..81, in red.
void DrawChargerNeedle(ChargerGauge gauge, std::uint16_t position);
// Paints the needle white, then draws again what it crossed: the base row and, for the middle
// positions, the centre image.
void EraseChargerNeedle(ChargerGauge gauge, std::uint16_t position);

// Shows the needle at `position` when it is not the one shown, and remembers it.
void MoveChargerNeedle(ChargerGauge gauge, std::uint16_t& shown, std::uint16_t position);
