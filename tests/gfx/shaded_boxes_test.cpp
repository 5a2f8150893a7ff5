/*
 * Compares bevelled, shaded, arrow, grip and panel boxes with expected pictures on a 16 x 14
 * canvas. Picture turns pixels into letters through a colour legend, so a whole shape can be
 * checked as rows of text, and WhiteFrom checks that the rows below stay untouched. Blended shapes
 * are compared by colour value instead. The panel box tests reuse the same helpers over a black
 * ground.
 */
#include "gfx/panel_box_rgb.h"
#include "gfx/shaded_boxes_565.h"
#include "gfx/shaded_boxes_rgb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/panel_fixture.h"

namespace {

constexpr COLORREF kWhite = 0x00FFFFFF;

// The canvas is only slightly larger than the shapes, so the pixels around them can be checked
// too.
class ShadedBoxTest : public testing_support::PanelFixture {
protected:
    ShadedBoxTest() : PanelFixture(16, 14) {}

    // Rows of the canvas from (x, y), each pixel named by its letter in the legend
    // ('.' for white, '?' for anything else).
    std::vector<std::string> Picture(int x, int y, int w, int h, const std::map<char, COLORREF>& legend) const {
        std::vector<std::string> rows;
        for (int r = 0; r < h; ++r) {
            std::string row;
            for (int c = 0; c < w; ++c) {
                const COLORREF p = canvas.getPixel(x + c, y + r);
                char name = p == kWhite ? '.' : '?';
                // A legend entry replaces the '.' or '?' chosen above, even for white. If two
                // letters share a colour, the later one in map order wins.
                for (const auto& [letter, colour] : legend) {
                    if (colour == p) name = letter;
                }
                row += name;
            }
            rows.push_back(row);
        }
        return rows;
    }

    // Looks at the full canvas width from row y to the bottom, so y is the first row below the
    // shape.
    bool WhiteFrom(int y) const {
        for (int r = y; r < canvas.height(); ++r)
            for (int c = 0; c < canvas.width(); ++c)
                if (canvas.getPixel(c, r) != kWhite) return false;
        return true;
    }
};

COLORREF C(std::uint16_t c) { return Rgb565ToColorref(c); }

TEST_F(ShadedBoxTest, BevelBoxDrawsItsEdgesInOrderAroundTheFill) {
    GfxBevelBox565(1, 1, 8, 6, 0xFFE0);
    const std::map<char, COLORREF> legend = {{'A', C(0x1082)}, {'B', C(0x31A6)}, {'C', C(0x3186)},
                                             {'D', C(0x2124)}, {'E', C(0x0841)}, {'F', C(0x3187)},
                                             {'G', C(0x0861)}, {'f', C(0xFFE0)}};
    // The outer E and G columns run the full height, with A and D between them. Inside, C forms
    // the left side and the bottom, B the top and F the right. The borders take two pixels on each
    // side, which leaves 8 - 4 by 6 - 4 for the fill.
    const std::vector<std::string> expected = {
        "EAAAAAAG",
        "ECBBBBFG",
        "ECffffFG",
        "ECffffFG",
        "ECCCCCFG",
        "EDDDDDDG",
    };
    EXPECT_EQ(Picture(1, 1, 8, 6, legend), expected);
    EXPECT_TRUE(WhiteFrom(7));
}

TEST_F(ShadedBoxTest, LengthsShorterThanTheirBorderDrawNothingInsteadOfWrapping) {
    GfxBevelBox565(0, 0, 3, 10, 0x0000);  // w - 4 would wrap to 65,535 columns of fill
    // Column 3 is the first one right of the box, where a wrapped fill would show.
    for (int y = 0; y < canvas.height(); ++y) EXPECT_EQ(canvas.getPixel(3, y), kWhite) << y;
    canvas.clear(kWhite);
    // 4 - 6 is -2, so there is no room between the three shaded rows at the top and the three at
    // the bottom.
    GfxShadedBar565(0, 0, 6, 4, 0x801F);  // h - 6
    EXPECT_TRUE(WhiteFrom(4));
    canvas.clear(kWhite);
    GfxShadedBoxRgb(0, 0, 6, 1, 0x0000FF, 0xFF0000);  // h - 2
    EXPECT_TRUE(WhiteFrom(1));
    canvas.clear(kWhite);
    GfxBevelBarRgb(0, 0, 6, 6, 0x0000FF, 0xFF0000);  // h - 8
    EXPECT_TRUE(WhiteFrom(6));
    canvas.clear(0);
    GfxPanelBoxRgb({1, 1, 4, 4, 0xFFFFFF}, 0, 0);  // w - 6
    // Row 4 is the box's fourth row (1 + 3), where the fill would begin, and column 5 is the first
    // one past the box.
    for (int x = 5; x < canvas.width(); ++x) EXPECT_EQ(canvas.getPixel(x, 4), 0u) << x;
}

// 0x801F: R8 128 shades without clamping; G8 0 would fall to -1 and B8 248 pass 255.
constexpr std::uint16_t kBar = 0x801F;
// The shades lie 32 apart in red. For this one 223 >> 3 = 27, the top five bits of 0xD81F, while
// green is held at 0 and blue at full.
constexpr std::uint16_t kShade7 = 0xD81F;  // R 223, G 0, B 255
constexpr std::uint16_t kShade6 = 0xB81F;  // R 191
constexpr std::uint16_t kShade5 = 0x981F;  // R 159

TEST_F(ShadedBoxTest, ShadedBarClampsEachShadeChannel) {
    GfxShadedBar565(1, 1, 6, 8, kBar);
    const std::map<char, COLORREF> legend = {{'7', C(kShade7)}, {'6', C(kShade6)}, {'5', C(kShade5)}, {'f', C(kBar)}};
    // The shades mirror about the fill, which takes 8 - 6 = 2 rows. The first and last rows leave
    // their end pixels undrawn, which rounds the corners.
    const std::vector<std::string> expected = {
        ".7777.", "666666", "555555", "ffffff", "ffffff", "555555", "666666", ".7777.",
    };
    EXPECT_EQ(Picture(1, 1, 6, 8, legend), expected);
    canvas.clear(kWhite);
    GfxShadedBar565(0, 0, 4, 8, 0xFFFF);
    // Column 1 is read because the top row leaves column 0 undrawn.
    EXPECT_EQ(LcdRead565(1, 0), 0xFFFF);  // shade 7 of white stays white
    GfxShadedBar565(0, 0, 4, 8, 0x0000);
    EXPECT_EQ(LcdRead565(1, 0), 0x0000);  // and of black stays black
}

TEST_F(ShadedBoxTest, ArrowBarHasADarkPointedLeftEnd) {
    GfxArrowBar565(0, 0, 10, 8, kBar);
    // Columns 1..3 of the point: the colour times i / 16, rows 4 - i .. 3 + i.
    const std::map<char, COLORREF> legend = {{'1', C(0x0801)}, {'2', C(0x1003)}, {'3', C(0x1805)},
                                             {'7', C(kShade7)}, {'6', C(kShade6)}, {'5', C(kShade5)},
                                             {'f', C(kBar)}};
    // For i = 2 the red is 16 * 2 / 16 = 2 and the blue 31 * 2 / 16 = 3, which packs to 0x1003.
    // The shaded rows start after the point, and the last column keeps the plain colour over the
    // full height.
    const std::vector<std::string> expected = {
        "....77777f", "...366666f", "..2355555f", ".123ffffff",
        ".123ffffff", "..2355555f", "...366666f", "....77777f",
    };
    EXPECT_EQ(Picture(0, 0, 10, 8, legend), expected);
}

TEST_F(ShadedBoxTest, GripBarHasDarkEdgesAndThreeGripLines) {
    GfxGripBar565(0, 0, 12, 12, 0xFFFF);
    const std::map<char, COLORREF> legend = {
        {'E', C(0x7BEF)}, {'T', C(0xBDF7)}, {'f', C(0xFFFF)}, {'g', C(0x630C)}};
    // The edge rows have about half of each channel (15, 31, 15) and the next rows about three
    // quarters (23, 47, 23). The grips are two rows high, in columns 3, 6 and 9.
    const std::vector<std::string> expected = {
        "EEEEEEEEEEEE", "TTTTTTTTTTTT", "ffffffffffff", "ffffffffffff", "ffffffffffff", "fffgffgffgff",
        "fffgffgffgff", "ffffffffffff", "ffffffffffff", "ffffffffffff", "TTTTTTTTTTTT", "EEEEEEEEEEEE",
    };
    EXPECT_EQ(Picture(0, 0, 12, 12, legend), expected);
}

TEST_F(ShadedBoxTest, ShadedBoxRampsFromTheEdgeColourToTheCentre) {
    // Red centre, blue edge: the weight g gives red g x 255 >> 8, blue (256 - g) x 255 >> 8.
    const auto blend = [](unsigned g) { return (g * 255 >> 8) | ((256 - g) * 255 >> 8) << 16; };
    GfxShadedBoxRgb(0, 0, 12, 5, 0x0000FF, 0xFF0000);
    // The top and bottom rows skip two pixels at each end, so their ramps span 12 - 4 = 8 pixels.
    const unsigned rowWeights[] = {0, 64, 128, 192};                // 512 / 8 x i
    // The product comes before the division: 512 * 2 / 12 is 85, while twice the rounded step of
    // 42 would be 84.
    const unsigned columnWeights[] = {0, 42, 85, 128, 170, 213};    // 512 / 12 x i
    for (int i = 0; i < 4; ++i) {
        for (const int y : {0, 4}) {
            // The ramp is checked from both ends at once, since column 9 - i mirrors column 2 + i.
            EXPECT_EQ(canvas.getPixel(2 + i, y), blend(rowWeights[i])) << i;
            EXPECT_EQ(canvas.getPixel(9 - i, y), blend(rowWeights[i])) << i;
        }
    }
    for (const int y : {0, 4}) {
        for (const int x : {0, 1, 10, 11}) EXPECT_EQ(canvas.getPixel(x, y), kWhite) << x << "," << y;
    }
    for (int i = 0; i < 6; ++i) {
        for (int y = 1; y <= 3; ++y) {
            EXPECT_EQ(canvas.getPixel(i, y), blend(columnWeights[i])) << i;
            EXPECT_EQ(canvas.getPixel(11 - i, y), blend(columnWeights[i])) << i;
        }
    }
    EXPECT_TRUE(WhiteFrom(5));
}

TEST_F(ShadedBoxTest, BevelBarBlendsItsOuterRowsTowardsTheEdge) {
    GfxBevelBarRgb(0, 0, 4, 10, 0xFF8040, 0x102030);
    // The bar is not symmetric: the top starts at 63 / 255 of the fill, while the bottom runs on
    // until it is pure edge colour. With four blended rows at each end, a height of 10 leaves two
    // in the middle. There red and blue keep five bits and green six, so 0xFF becomes 0xF8.
    const COLORREF rows[] = {
        0x4C3834,  // 63 / 255 of the fill, the rest edge
        0x885038, 0xC4683C,
        0xFF8040,            // 255: the fill exactly
        0xF88040, 0xF88040,  // the middle in RGB565 precision
        0xC4683C, 0x885038, 0x4C3834,
        0x102030,  // 0: the edge exactly
    };
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.getPixel(x, y), rows[y]) << x << "," << y;
        EXPECT_EQ(canvas.getPixel(4, y), kWhite);
    }
}

// Panel boxes blend with the ground they stand on, so these tests start from black, where each
// smoothed edge gives a plain grey.
class PanelBoxTest : public ShadedBoxTest {
protected:
    void SetUp() override {
        ShadedBoxTest::SetUp();
        canvas.clear(0);  // a black ground
    }
    static constexpr PANEL_BOX kBox{1, 1, 10, 8, 0xFFFFFF};
};

constexpr COLORREF Grey(unsigned v) { return v | v << 8 | v << 16; }

// The greys are white over black by eighths: '7' is one eighth, '1' two, '2' four, '5' five and
// '3' six. 'f' is white cut to RGB565 precision.
const std::map<char, COLORREF> kShades = {{'g', 0},         {'1', Grey(63)},  {'2', Grey(127)}, {'3', Grey(191)},
                                          {'7', Grey(31)},  {'5', Grey(159)}, {'f', 0xF8FCF8}};

TEST_F(PanelBoxTest, WholeBoxSmoothsItsEdgesFromTheGroundAtItsCorner) {
    GfxPanelBoxRgb(kBox, 0, 0x0000FF);
    // Where a row meets a later column, the column shows; the corners keep the ground.
    const std::vector<std::string> expected = {
        "g11111111g", "1222222227", "1233333527", "123ffff527",
        "123ffff527", "1255555527", "1222222227", "g77777777g",
    };
    EXPECT_EQ(Picture(1, 1, 10, 8, kShades), expected);
}

TEST_F(PanelBoxTest, HeaderModesDrawOnlyTheThreeTopRows) {
    GfxPanelBoxRgb(kBox, 1, 0x0000FF);
    // The three rows go from a quarter to three quarters of white, and the third is one pixel
    // shorter at each end. The rest of the box keeps the ground.
    const std::vector<std::string> header = {
        "g11111111g", "g22222222g", "gg333333gg", "gggggggggg",
        "gggggggggg", "gggggggggg", "gggggggggg", "gggggggggg",
    };
    EXPECT_EQ(Picture(1, 1, 10, 8, kShades), header);

    // Mode 2 fades from the ground read at the box's corner into the colour argument.
    canvas.clear(0);
    // Only the box's corner pixel is grey. The blends below still contain 0x40 everywhere, so the
    // ground is sampled at that one point and not under each pixel.
    canvas.setPixel(1, 1, 0x404040);
    GfxPanelBoxRgb(kBox, 2, 0x0000FF);
    EXPECT_EQ(canvas.getPixel(2, 1), 0x30306Fu);  // (3 x 0x40 + 0xFF) / 4, (3 x 0x40) / 4
    EXPECT_EQ(canvas.getPixel(2, 2), 0x20209Fu);  // (0x40 + 0xFF) / 2, 0x40 / 2
    EXPECT_EQ(canvas.getPixel(3, 3), 0x1010CFu);  // (0x40 + 3 x 0xFF) / 4, 0x40 / 4
    // Row 4 is the first one below the three header rows.
    EXPECT_EQ(canvas.getPixel(3, 4), 0u);

    canvas.clear(0);
    GfxPanelBoxRgb(kBox, 3, 0x0000FF);
    // Mode 3 leaves the whole canvas as it was, checked over all 16 * 14 pixels.
    EXPECT_TRUE(std::all_of(canvas.data(), canvas.data() + 16 * 14, [](COLORREF c) { return c == 0; }));
}

}  // namespace
