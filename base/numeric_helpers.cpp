/*
 * Computes spline points, sorts small values and answers sign and overflow questions, all in
 * integers and without shared state.
 */
#include "base/numeric_helpers.h"

#include <cstddef>

namespace {

struct SplineWeights {
    std::array<std::int64_t, 4> weight;
    std::int64_t divisor;
};

// The uniform cubic basis at t = 0 and at t = 0.5.
constexpr SplineWeights kAtStart{{1, 4, 1, 0}, 6};
// Each weight set adds up to its divisor, so four equal control points give that same point back.
constexpr SplineWeights kAtHalf{{1, 23, 23, 1}, 48};

// Integer division truncates exactly as the cast of the real quotient would.
SplinePoint evaluate(const std::array<SplinePoint, 4>& control, const SplineWeights& w) {
    // 64 bits, because 23 times a large coordinate overflows an int; the quotient is a weighted
    // average and fits again.
    std::int64_t x = 0;
    std::int64_t y = 0;
    for (std::size_t i = 0; i < control.size(); ++i) {
        x += w.weight[i] * control[i].x;
        y += w.weight[i] * control[i].y;
    }
    return {static_cast<int>(x / w.divisor), static_cast<int>(y / w.divisor)};
}

}  // namespace

std::array<SplinePoint, 2> BSplineTwoPoints(const std::array<SplinePoint, 4>& control) {
    return {evaluate(control, kAtStart), evaluate(control, kAtHalf)};
}

void InsertionSortU16(std::span<std::uint16_t> values) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        const std::uint16_t v = values[i];
        std::size_t j = i;
        // The strict comparison stops at equal values, and j > 0 must be tested before values[j -
        // 1] is read.
        for (; j > 0 && values[j - 1] > v; --j) values[j] = values[j - 1];
        values[j] = v;
    }
}

int SubOverflows(std::int32_t a, std::int32_t b) {
    std::int32_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? 1 : 0;
}

int SignBit(std::int32_t value) { return value < 0 ? 1 : 0; }
