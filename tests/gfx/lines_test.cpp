/*
 * Checks straight lines at two levels: first the bare sequence of points that stepLine hands to
 * its callback, then the pixels that the 565 and RGB line functions leave on a small canvas. Both
 * families are held to one table of expected pixel sets. Outlined rectangles follow, and a trace
 * call that must leave canvas, window and cursor alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "lcd/colour.h"
#include "gfx/internal/line_walk.h"
#include "gfx/lines_565.h"
#include "gfx/lines_rgb.h"
#include "lcd/panel.h"
#include "tests/gfx/small_panel.h"

namespace {

using lines_test::Point;
using lines_test::SmallPanel;

struct WalkCase {
    const char* name;
    std::uint16_t x0, y0, x1, y1;
    std::vector<Point> steps;
};

class LineWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(LineWalk, StepsTwiceOnTheStartAndEndsOnTheEnd) {
    const WalkCase& k = GetParam();
    std::vector<Point> steps;
    line_walk::stepLine(k.x0, k.y0, k.x1, k.y1, [&](std::uint16_t x, std::uint16_t y) { steps.emplace_back(x, y); });
    EXPECT_EQ(steps, k.steps);
}

// The list holds the start twice and then one point per step of the longer axis: (0, 0) to (4, 2)
// gives 4 + 2 = 6 entries. The shorter axis moves only once a whole step is due, so a walk and its
// reverse differ: (1, 0) on the way out, (1, 1) on the way back.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineWalk,
    ::testing::Values(WalkCase{"Shallow", 0, 0, 4, 2, {{0, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
                      WalkCase{"ShallowBackwards", 4, 2, 0, 0, {{4, 2}, {4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}},
                      WalkCase{"Steep", 1, 0, 0, 3, {{1, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 3}}},
                      WalkCase{"Diagonal", 2, 2, 4, 4, {{2, 2}, {2, 2}, {3, 3}, {4, 4}}},
                      WalkCase{"Point", 5, 5, 5, 5, {{5, 5}, {5, 5}}}),
    [](const auto& p) { return std::string(p.param.name); });

struct LineCase {
    const char* name;
    std::uint16_t x0, y0, x1, y1;
    std::set<Point> pixels;
};

// Both ends are included, and x0 must not exceed x1 or the set is empty; the right-to-left line is
// therefore listed as Row(10, 20, 7).
std::set<Point> Row(int x0, int x1, int y) {
    std::set<Point> points;
    for (int x = x0; x <= x1; ++x) points.insert({x, y});
    return points;
}

std::set<Point> Column(int x, int y0, int y1) {
    std::set<Point> points;
    for (int y = y0; y <= y1; ++y) points.insert({x, y});
    return points;
}

// SmallPanel is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class Line : public SmallPanel, public ::testing::WithParamInterface<LineCase> {};

// The two families differ only in how the colour reaches the canvas.
TEST_P(Line, BothFamiliesDrawBothEnds) {
    const LineCase& k = GetParam();
    GfxLine565(k.x0, k.y0, k.x1, k.y1, 0xF800);
    EXPECT_EQ(Drawn(), k.pixels);
    // A COLORREF keeps red in its low byte, and the five red bits of 0xF800 become 0xF8 there.
    for (const auto& [x, y] : k.pixels) EXPECT_EQ(canvas.getPixel(x, y), 0x0000F8u);

    // Pixels left from the 565 line would hide an RGB line that draws too few.
    canvas.clear(lines_test::kWhite);
    GfxLineRgb(k.x0, k.y0, k.x1, k.y1, 0x00123457);
    EXPECT_EQ(Drawn(), k.pixels);
    for (const auto& [x, y] : k.pixels) EXPECT_EQ(canvas.getPixel(x, y), 0x00123457u);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Line,
    ::testing::Values(LineCase{"Point", 10, 5, 10, 5, {{10, 5}}},
                      LineCase{"HorizontalRightToLeft", 20, 7, 10, 7, Row(10, 20, 7)},
                      LineCase{"VerticalUpwards", 3, 12, 3, 2, Column(3, 2, 12)},
                      LineCase{"Slanted", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SmallPanel, RectOutlinesItsOuterRowsAndColumns) {
    // The arguments are x, y, width and height: the last column is 1 + 6 - 1 = 6 and the last row
    // 1 + 4 - 1 = 4.
    GfxRect565(1, 1, 6, 4, 0);
    EXPECT_EQ(Picture(0, 0, 8, 6), (std::vector<std::string>{
                                       "........",
                                       ".######.",
                                       ".#....#.",
                                       ".#....#.",
                                       ".######.",
                                       "........",
                                   }));
}

TEST_F(SmallPanel, RectOfOnePixelAndEmptyRects) {
    GfxRect565(5, 5, 1, 1, 0);
    EXPECT_EQ(Drawn(), (std::set<Point>{{5, 5}}));
    // An empty side would otherwise wrap to the column or row before the rectangle.
    GfxRect565(10, 5, 0, 4, 0);
    GfxRect565(15, 5, 4, 0, 0);
    EXPECT_EQ(Drawn(), (std::set<Point>{{5, 5}}));
}

TEST_F(SmallPanel, TraceLineDrawsNothingAndLeavesTheWindow) {
    // Puts the cursor on the window's first pixel, (2, 3), where the checks below expect it to
    // remain.
    LcdSetWindow(2, 3, 4, 5);
    GfxTraceLine565(0, 0, 20, 9);
    GfxTraceLine565(4, 4, 4, 4);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(g_WinX, 2);
    EXPECT_EQ(g_WinWidth, 4);
    EXPECT_EQ(g_CursorX, 2);
    EXPECT_EQ(g_CursorY, 3);
}

}  // namespace
