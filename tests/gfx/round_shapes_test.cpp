/*
 * Draws rounded rectangles and header panels on the fixture's canvas and reads pixels back. One
 * synthetic 16 x 16 corner record feeds the drawing calls. Expected pixels come from a second
 * canvas painted with the corner primitive alone, from other pixels of the same shape, or from
 * plain colours.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/alpha_rgb.h"
#include "lcd/panel.h"
#include "gfx/round_shapes_rgb.h"
#include "tests/support/packed_record.h"
#include "tests/support/panel_fixture.h"

namespace {

// A corner whose alpha falls off towards its outer edge, so every corner pixel is distinct.
std::vector<std::uint8_t> cornerMask() {
    std::vector<std::uint8_t> alpha(16 * 16);
    // The largest value is 16 * 15 + 15 = 255 at (15, 15), so the alpha just fits its byte.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) alpha[static_cast<std::size_t>(y * 16 + x)] = static_cast<std::uint8_t>(16 * std::min(x, y) + x);
    return testing_support::PackImageRecord(16, 16, alpha);
}

class RoundShapes : public testing_support::PanelFixture {
protected:
    const std::vector<std::uint8_t> corner = cornerMask();
    static constexpr COLORREF kPanel = 0x00102030;
    static constexpr COLORREF kColour = 0x00F8FCF8;  // already at RGB565 precision
};

TEST_F(RoundShapes, SmallestRectIsFourCornersOnly) {
    canvas.clear(kPanel);
    DrawRoundRect(corner.data(), 10, 10, 32, 32, kColour);
    platform::Canvas reference(480, 320, kPanel);
    platform::Canvas* drawn = g_pLcdDC;
    // The mask call paints on whatever g_pLcdDC points to, so the reference gets its corners
    // through a swap. The pointer must go back before the local canvas is destroyed.
    g_pLcdDC = &reference;
    GfxAlphaMaskRgb(10, 10, corner.data(), kColour, 0);
    // The far corners start at 10 + 32 - 16 = 26. The last argument picks the corner: 0 and 1 on
    // top, 2 and 3 below, left before right.
    GfxAlphaMaskRgb(26, 10, corner.data(), kColour, 1);
    GfxAlphaMaskRgb(10, 26, corner.data(), kColour, 2);
    GfxAlphaMaskRgb(26, 26, corner.data(), kColour, 3);
    g_pLcdDC = drawn;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(canvas.getPixel(x, y), reference.getPixel(x, y)) << x << "," << y;
}

TEST_F(RoundShapes, EdgesContinueTheCornersAndTheInsideIsFilled) {
    canvas.clear(kPanel);
    DrawRoundRect(corner.data(), 10, 10, 64, 40, kColour);
    EXPECT_EQ(canvas.getPixel(40, 30), kColour);
    // Column 25 is the last one of the left corner (10 + 15), so the straight edge must repeat its
    // shade.
    for (int row : {10, 11, 48, 49}) EXPECT_EQ(canvas.getPixel(45, row), canvas.getPixel(25, row)) << row;
    for (int col : {10, 11, 72, 73}) EXPECT_EQ(canvas.getPixel(col, 30), canvas.getPixel(col, 25)) << col;
    EXPECT_EQ(canvas.getPixel(74, 30), kPanel);
    EXPECT_EQ(canvas.getPixel(40, 50), kPanel);
}

// A rectangle smaller than its corners draws no straight parts instead of a fill that
// wraps round to 65,000 pixels.
TEST_F(RoundShapes, ShapesSmallerThanTheirCornersStayInTheirBox) {
    canvas.clear(kPanel);
    // 20 - 2 * 16 is -12, which as a 16-bit length would be 65,524.
    DrawRoundRect(corner.data(), 100, 100, 20, 20, kColour);
    DrawRoundPanel(corner.data(), 200, 100, 20, 30, 10, kColour, kColour, nullptr, nullptr);
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 480; ++x) {
            const bool inRect = x >= 100 && x < 120 && y >= 100 && y < 120;
            const bool inPanel = x >= 200 && x < 220 && y >= 100 && y < 130;
            if (!inRect && !inPanel) {
                ASSERT_EQ(canvas.getPixel(x, y), kPanel) << x << "," << y;
            }
        }
}

TEST_F(RoundShapes, PanelHasAHeaderBandOverItsBody) {
    canvas.clear(kPanel);
    // COLORREF keeps red in the low byte, so the header is red and the body blue.
    const COLORREF header = 0x000000F8, body = 0x00F80000;
    DrawRoundPanel(corner.data(), 10, 10, 100, 80, 30, header, body, nullptr, nullptr);
    EXPECT_EQ(canvas.getPixel(60, 20), header);
    // A 30-row header from row 10 ends at row 39.
    EXPECT_EQ(canvas.getPixel(60, 39), header);
    EXPECT_EQ(canvas.getPixel(60, 40), body);
    EXPECT_EQ(canvas.getPixel(60, 85), body);
    EXPECT_EQ(canvas.getPixel(60, 11), canvas.getPixel(25, 11));
}

}  // namespace
