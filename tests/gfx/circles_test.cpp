/*
 * Draws circles of radius 0, 3 and 20 on a test panel and compares the pixels that come out,
 * either as a text picture or as a set of points. The small tests share one centre and the radius
 * 3 outline, so the part-circle routine is held to the same picture as the whole circle. The
 * larger test draws two parts in turn, with a clear between them, and looks at the set difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gfx/circles_565.h"
#include "tests/gfx/small_panel.h"

namespace {

using lines_test::Point;
using lines_test::SmallPanel;

constexpr int kCx = 7;
constexpr int kCy = 7;

const std::vector<std::string> kCircle3 = {
    "..###..",
    ".#...#.",
    "#.....#",
    "#.....#",
    "#.....#",
    ".#...#.",
    "..###..",
};

TEST_F(SmallPanel, CircleOfRadiusThree) {
    GfxCircle565(kCx, kCy, 3, 0);
    EXPECT_EQ(Picture(kCx - 3, kCy - 3, 7, 7), kCircle3);
    // The picture covers the 7 x 7 window alone; the count of 3 + 5 x 2 + 3 = 16 over the panel
    // rules out strays beyond it.
    EXPECT_EQ(Drawn().size(), 16u);
}

TEST_F(SmallPanel, FilledCircleOfRadiusThreeHasItsRightEdge) {
    GfxFillCircle565(kCx, kCy, 3, 0);
    // The window is one pixel wider than the disc on each side, so a column too many shows as well
    // as one missing.
    EXPECT_EQ(Picture(kCx - 4, kCy - 4, 9, 9), (std::vector<std::string>{
                                                   ".........",
                                                   "...###...",
                                                   "..#####..",
                                                   ".#######.",
                                                   ".#######.",
                                                   ".#######.",
                                                   "..#####..",
                                                   "...###...",
                                                   ".........",
                                               }));
}

TEST_F(SmallPanel, RadiusZeroIsTheCentre) {
    GfxCircle565(kCx, kCy, 0, 0);
    GfxFillCircle565(kCx, kCy, 0, 0);
    EXPECT_EQ(Drawn(), (std::set<Point>{{kCx, kCy}}));
}

TEST_F(SmallPanel, CirclePartOneIsTheWholeCircle) {
    GfxCircleQuarter565(kCx, kCy, 3, 0, 1);
    EXPECT_EQ(Picture(kCx - 3, kCy - 3, 7, 7), kCircle3);
}

TEST_F(SmallPanel, CirclePartThreeIsTheOctantLeftOfAndAboveTheCentre) {
    GfxCircleQuarter565(kCx, kCy, 3, 0, 3);
    // The octant includes both its ends: the axis pixel (4, 7) and the diagonal one (5, 5).
    EXPECT_EQ(Drawn(), (std::set<Point>{{kCx - 3, kCy}, {kCx - 3, kCy - 1}, {kCx - 2, kCy - 2}}));
}

TEST_F(SmallPanel, OtherCirclePartsDrawNothing) {
    for (std::uint16_t part : {0, 4, 0xFFFF}) GfxCircleQuarter565(kCx, kCy, 3, 0, part);
    EXPECT_TRUE(Drawn().empty());
}

class LargeCirclePart : public testing_support::PanelFixture {};

// Part 2 is part 1 without the octant right of the centre and just below it.
TEST_F(LargeCirclePart, PartTwoLeavesOutTheLowerRightOctant) {
    constexpr int cx = 40;
    constexpr int cy = 40;
    GfxCircleQuarter565(cx, cy, 20, 0, 1);
    const std::set<Point> whole = lines_test::DrawnPixels(canvas);
    canvas.clear(lines_test::kWhite);
    GfxCircleQuarter565(cx, cy, 20, 0, 2);
    const std::set<Point> part = lines_test::DrawnPixels(canvas);

    EXPECT_TRUE(std::includes(whole.begin(), whole.end(), part.begin(), part.end()));
    std::vector<Point> missing;
    // Both range algorithms need sorted input, which std::set supplies.
    std::set_difference(whole.begin(), whole.end(), part.begin(), part.end(), std::back_inserter(missing));
    EXPECT_GT(missing.size(), 5u);
    for (const auto& [x, y] : missing) {
        // Strictly below: the axis pixel at y = cy must survive in part 2.
        EXPECT_GT(y, cy) << x << "," << y;
        EXPECT_GE(x - cx, y - cy) << x << "," << y;
    }
}

}  // namespace
