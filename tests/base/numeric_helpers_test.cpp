/*
 * Checks small integer helpers with results worked out by hand or by the standard library: spline
 * points, a sort, subtraction overflow and the sign bit.
 */
#include "base/numeric_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

TEST(NumericHelpers, BSplinePointsAtStartAndMiddle) {
    // x: (0 + 4*6 + 12) / 6 = 6 and (0 + 23*6 + 23*12 + 18) / 48 = 9; y truncates toward zero.
    const std::array<SplinePoint, 4> control{{{0, 0}, {6, -1}, {12, -1}, {18, 0}}};
    const auto points = BSplineTwoPoints(control);
    EXPECT_EQ(points[0], (SplinePoint{6, 0}));   // -5/6
    EXPECT_EQ(points[1], (SplinePoint{9, 0}));   // -46/48
    const std::array<SplinePoint, 4> line{{{0, 7}, {10, 7}, {20, 7}, {30, 7}}};
    // Evenly spaced points give their midpoint: (0 + 23*10 + 23*20 + 30) / 48 = 15.
    EXPECT_EQ(BSplineTwoPoints(line)[1], (SplinePoint{15, 7}));
}

TEST(NumericHelpers, InsertionSortU16) {
    std::mt19937 random(5);
    std::vector<std::uint16_t> values(200);
    for (auto& v : values) v = static_cast<std::uint16_t>(random());
    std::vector<std::uint16_t> expected = values;
    std::sort(expected.begin(), expected.end());
    // Sorts in place, so std::sort needs its own copy taken beforehand.
    InsertionSortU16(values);
    EXPECT_EQ(values, expected);
}

TEST(NumericHelpers, SubOverflows) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::int32_t a, b;
        int expected;
    };
    // 0 - kMin would be 2^31, one more than kMax, and overflows; -1 - kMin is 2^31 - 1, which is
    // kMax and still fits.
    const Case cases[] = {{kMin, 1, 1}, {kMax, -1, 1}, {0, kMin, 1}, {-1, kMin, 0}, {kMin, -1, 0}, {5, 7, 0}};
    for (const Case& c : cases) EXPECT_EQ(SubOverflows(c.a, c.b), c.expected) << c.a << " - " << c.b;
    EXPECT_EQ(SignBit(-1), 1);
    EXPECT_EQ(SignBit(0), 0);
}

}  // namespace
