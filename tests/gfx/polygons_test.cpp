/*
 * Draws outlined and filled polygons on a small canvas and compares them with text pictures, '#'
 * for a drawn pixel, or with sets of points. An outline of three or more corners joins them in
 * order and closes back to the first. GfxFillTriangle565 takes three x values and then three y
 * values, and the triangle cases would look different if these were read as x, y pairs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gfx/lines_565.h"
#include "gfx/polygons_565.h"
#include "tests/gfx/small_panel.h"

namespace {

using lines_test::Point;
using lines_test::SmallPanel;

TEST_F(SmallPanel, PolygonOfFewerThanTwoPointsDrawsNothing) {
    const PolygonPoint one[] = {{5, 5, 0}};
    GfxPolygon565(one, 1, 0);
    GfxPolygon565(one, 0, 0);
    GfxFillPolygon565(one, 1, 0);
    GfxFillPolygon565(one, 0, 0);
    // Not even the lone corner may be plotted.
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(SmallPanel, PolygonOfTwoPointsIsTheirSegment) {
    // The third member, 0xDEADBEEF here, must not affect the segment.
    const PolygonPoint two[] = {{3, 3, 0xDEADBEEF}, {9, 6, 0}};
    GfxPolygon565(two, 2, 0);
    const std::set<Point> polygon = Drawn();
    canvas.clear(lines_test::kWhite);
    GfxLine565(3, 3, 9, 6, 0);
    // Equality also means that no closing edge is drawn: walking back from (9, 6) by the steps
    // LineWalk expects would plot (8, 6), where the forward line has (8, 5).
    EXPECT_EQ(polygon, Drawn());
}

TEST_F(SmallPanel, PolygonIsClosed) {
    // The first corner is not repeated; the left column comes from the closing edge, (1, 4) to (1,
    // 1).
    const PolygonPoint corners[] = {{1, 1, 0}, {7, 1, 0}, {7, 4, 0}, {1, 4, 0}};
    GfxPolygon565(corners, 4, 0);
    EXPECT_EQ(Picture(0, 0, 9, 6), (std::vector<std::string>{
                                       ".........",
                                       ".#######.",
                                       ".#.....#.",
                                       ".#.....#.",
                                       ".#######.",
                                       ".........",
                                   }));
}

TEST_F(SmallPanel, DegenerateTrianglesDrawTheirPointOrSegment) {
    // All three corners are (4, 6); read as pairs, the values would span a real triangle, (4, 4),
    // (4, 6), (6, 6).
    GfxFillTriangle565(4, 4, 4, 6, 6, 6, 0);
    EXPECT_EQ(Drawn(), (std::set<Point>{{4, 6}}));
    canvas.clear(lines_test::kWhite);
    // Three x values, then three y values: the corners (2, 9), (6, 9), (11, 9).
    GfxFillTriangle565(2, 6, 11, 9, 9, 9, 0);
    EXPECT_EQ(Picture(0, 8, 13, 3), (std::vector<std::string>{
                                        ".............",
                                        "..##########.",
                                        ".............",
                                    }));
}

TEST_F(SmallPanel, FilledTriangleTakesItsXValuesFirst) {
    // The corners are (1, 1), (7, 1) and (1, 7): row y is filled from column 1 to column 8 - y, so
    // row 3 ends at column 5.
    GfxFillTriangle565(1, 7, 1, 1, 1, 7, 0);
    EXPECT_EQ(Picture(0, 0, 9, 9), (std::vector<std::string>{
                                       ".........",
                                       ".#######.",
                                       ".######..",
                                       ".#####...",
                                       ".####....",
                                       ".###.....",
                                       ".##......",
                                       ".#.......",
                                       ".........",
                                   }));
}

TEST_F(SmallPanel, FilledPolygonFillsAShapeStarShapedAboutItsCentre) {
    // The corners run in order around the centre (6, 6); row y is 2 * (5 - |y - 6|) + 1 pixels
    // wide, so row 4 has 7.
    const PolygonPoint diamond[] = {{6, 1, 0}, {11, 6, 0}, {6, 11, 0}, {1, 6, 0}};
    GfxFillPolygon565(diamond, 4, 0);
    EXPECT_EQ(Picture(0, 0, 13, 13), (std::vector<std::string>{
                                         ".............",
                                         "......#......",
                                         ".....###.....",
                                         "....#####....",
                                         "...#######...",
                                         "..#########..",
                                         ".###########.",
                                         "..#########..",
                                         "...#######...",
                                         "....#####....",
                                         ".....###.....",
                                         "......#......",
                                         ".............",
                                     }));
}

}  // namespace
