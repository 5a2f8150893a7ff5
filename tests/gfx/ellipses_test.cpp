/*
 * Draws outlined and filled ellipses on the fixture's canvas and judges them by the pixels left
 * there. The parameterised suite runs both of its tests for each pair of radii and reduces the
 * drawn pixels to a leftmost and rightmost column per row; the fill is then held to the extents
 * that the outline gave for the same radii. A last test compares one small ellipse with a picture
 * spelled out row by row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "gfx/ellipses_565.h"
#include "tests/gfx/small_panel.h"

namespace {

using lines_test::SmallPanel;

// With the largest radius of 40 the boxes start at x = 60 and y = 40, so no coordinate goes below
// zero.
constexpr int kCx = 100;
constexpr int kCy = 80;

struct Radii {
    std::uint16_t rx;
    std::uint16_t ry;
};

class Ellipse : public testing_support::PanelFixture, public ::testing::WithParamInterface<Radii> {
protected:
    // The leftmost and rightmost drawn pixel of each drawn row.
    std::map<int, std::pair<int, int>> RowExtents() const {
        std::map<int, std::pair<int, int>> rows;
        for (const auto& [x, y] : lines_test::DrawnPixels(canvas)) {
            // Only the first pixel of a row inserts an entry, with both ends at its x; later ones
            // leave the entry alone and widen it below.
            auto [it, added] = rows.try_emplace(y, x, x);
            it->second.first = std::min(it->second.first, x);
            it->second.second = std::max(it->second.second, x);
        }
        return rows;
    }
};

TEST_P(Ellipse, OutlineReachesExactlyBothRadiiWithoutGaps) {
    const Radii& r = GetParam();
    GfxEllipse565(kCx, kCy, r.rx, r.ry, 0);
    const auto drawn = lines_test::DrawnPixels(canvas);
    ASSERT_FALSE(drawn.empty());
    // Pairs compare by x first, so these are pixels in the leftmost and rightmost columns; y
    // merely breaks ties.
    const auto [left, right] = std::minmax_element(drawn.begin(), drawn.end());
    EXPECT_EQ(left->first, kCx - r.rx);
    EXPECT_EQ(right->first, kCx + r.rx);
    const auto rows = RowExtents();
    EXPECT_EQ(rows.begin()->first, kCy - r.ry);
    EXPECT_EQ(rows.rbegin()->first, kCy + r.ry);
    // Every row and every column inside the box holds a pixel of the outline.
    EXPECT_EQ(rows.size(), 2u * r.ry + 1);
    std::set<int> columns;
    for (const auto& p : drawn) columns.insert(p.first);
    EXPECT_EQ(columns.size(), 2u * r.rx + 1);
    // Each pixel needs its mirror image through the centre: (103, 85) calls for (97, 75).
    for (const auto& [x, y] : drawn) EXPECT_TRUE(drawn.count({2 * kCx - x, 2 * kCy - y})) << x << "," << y;
}

TEST_P(Ellipse, FillSpansEachRowOfTheOutline) {
    const Radii& r = GetParam();
    GfxEllipse565(kCx, kCy, r.rx, r.ry, 0);
    const auto outline = RowExtents();
    // Without this the outline's pixels would still be there and could hide a fill that falls
    // short at its ends.
    canvas.clear(lines_test::kWhite);
    GfxFillEllipse565(kCx, kCy, r.rx, r.ry, 0);
    const auto filled = RowExtents();
    EXPECT_EQ(filled, outline);
    // Equal extents alone would accept a hollow row, so the pixel count must also equal the summed
    // row lengths. Radii 5 and 0 give one row from 95 to 105, which is 11 pixels.
    std::size_t spanPixels = 0;
    for (const auto& [y, ends] : filled) spanPixels += static_cast<std::size_t>(ends.second - ends.first + 1);
    EXPECT_EQ(lines_test::DrawnPixels(canvas).size(), spanPixels);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Ellipse,
                         ::testing::Values(Radii{20, 10}, Radii{10, 20}, Radii{7, 7}, Radii{40, 3}, Radii{3, 40},
                                           Radii{12, 1}, Radii{1, 12}, Radii{5, 0}, Radii{0, 5}, Radii{0, 0}),
                         [](const auto& p) {
                             return "Rx" + std::to_string(p.param.rx) + "Ry" + std::to_string(p.param.ry);
                         });

// Each row holds the columns whose midpoint test puts them on the curve.
TEST_F(SmallPanel, SmallEllipse) {
    GfxEllipse565(7, 7, 4, 2, 0);
    EXPECT_EQ(Picture(2, 4, 11, 7), (std::vector<std::string>{
                                        "...........",
                                        "...#####...",
                                        "..#.....#..",
                                        ".#.......#.",
                                        "..#.....#..",
                                        "...#####...",
                                        "...........",
                                    }));
}

}  // namespace
