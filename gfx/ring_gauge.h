#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/gauge_tables.h"
#include "gfx/panel_coords.h"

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

// Channel blend at weight alpha + 1, so full alpha gives the chosen colour exactly.
struct RingBlend {
    unsigned weight;
    constexpr unsigned operator()(unsigned chosen, unsigned back) const {
        return (chosen * weight + back * (256 - weight)) >> 8;
    }
};

// Calls plot(x, y, blend, lit) for the left and the mirrored pixel of every point, in table
// order. The ring fills from the lower left end (value 0) over the top (90) to the lower
// right end (180).
template <typename Plot>
void WalkRingGauge(const RingGaugeTable& table, std::uint16_t x, std::uint16_t y, int value, Plot plot) {
    for (std::size_t i = 0; i < table.count; ++i) {
        const RING_POINT& p = table.points[i];
        const bool leftLit = value > 90 || p.angle <= value;
        const bool mirrorLit = value > 90 && p.angle >= 180 - value;
        const RingBlend blend{p.alpha + 1u};
        const auto py = Px(y + p.y);
        plot(Px(x + p.x), py, blend, leftLit);
        plot(Px(x + table.mirror - p.x), py, blend, mirrorLit);
    }
}
