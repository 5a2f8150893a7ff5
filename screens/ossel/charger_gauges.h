#pragma once

#include <cstdint>

#include "screens/common/charger_gauge_shape.h"

// The charger screens' two small needle gauges, on white with a needle in red.
namespace ossel {

void DrawChargerGaugeFace(ChargerGauge gauge);
void DrawChargerNeedle(ChargerGauge gauge, std::uint16_t position);
// Whitens the needle and draws again what it crossed: the hub and the base row.
void EraseChargerNeedle(ChargerGauge gauge, std::uint16_t position);
// When the position changed: the old needle erased, the new one drawn and stored.
void MoveChargerNeedle(ChargerGauge gauge, std::uint16_t& stored, std::uint16_t position);

}  // namespace ossel
