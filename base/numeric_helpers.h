#pragma once

#include <array>
#include <cstdint>
#include <span>

struct SplinePoint {
    int x = 0;
    int y = 0;
    bool operator==(const SplinePoint&) const = default;
};

// The points at t = 0 and t = 0.5 of the uniform cubic B-spline segment of four control
// points, truncated toward zero.
std::array<SplinePoint, 2> BSplineTwoPoints(const std::array<SplinePoint, 4>& control);

// Sorts ascending, in place.
void InsertionSortU16(std::span<std::uint16_t> values);

// 1 when a - b overflows as a signed 32-bit subtraction, else 0.
int SubOverflows(std::int32_t a, std::int32_t b);

// 1 for a negative value, else 0.
int SignBit(std::int32_t value);
