#pragma once

#include <cstddef>
#include <cstdint>

#include "gfx/internal/panel_coords.h"
#include "gfx/ring_gauge.h"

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
