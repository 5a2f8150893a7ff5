#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/gauge_tables.h"

// A half-ring gauge: a quarter-ring table drawn twice, the second time mirrored about the
// ring's vertical axis at x + mirror - p.x.
struct RingGaugeTable {
    const RING_POINT* points;
    std::size_t count;
    std::uint16_t mirror;
};

// The generated 128 x 64 and 64 x 32 rings.
const RingGaugeTable& LargeRingGauge();
const RingGaugeTable& SmallRingGauge();
