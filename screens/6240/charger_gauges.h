#pragma once

#include <cstdint>

#include "screens/common/charger_gauge_shape.h"

// The charger screen's two needle gauges on the right panel, drawn in COLORREF.

// Face, base row and centre image.
void DrawChargerGauge(ChargerGauge gauge);

// The needle at a position 0..81, in red.
void DrawChargerNeedle(ChargerGauge gauge, std::uint16_t position);
// Paints the needle white, then draws again what it crossed: the base row and, for the middle
// positions, the centre image.
void EraseChargerNeedle(ChargerGauge gauge, std::uint16_t position);

// Shows the needle at `position` when it is not the one shown, and remembers it.
void MoveChargerNeedle(ChargerGauge gauge, std::uint16_t& shown, std::uint16_t position);
