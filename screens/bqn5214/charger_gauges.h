#pragma once

#include <cstdint>

#include "screens/common/charger_gauge_shape.h"

// The charger screens' two needle gauges in this program's colours: the face, the grey base
// row and the centre image, and needles drawn as anti-aliased lines over white.
namespace bqn5214::charger {

void DrawGauge(ChargerGauge gauge);

// Erases the needle shown (none: nothing) and draws the one at `position`, when it differs.
void MoveGaugeNeedle(ChargerGauge gauge, std::uint16_t& shown, std::uint16_t position);

}  // namespace bqn5214::charger
