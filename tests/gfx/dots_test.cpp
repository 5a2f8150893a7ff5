/*
 * Checks two small dots that are drawn from alpha tables: an 11 x 11 one placed on a circle by its
 * angle, and a 7 x 7 one blended between two colours. The first group finds the dot by scanning
 * the canvas for pixels that aren't white, then checks position, colour and invert mode. The
 * second reads single pixels, among them those just outside the window.
 */
#include "gfx/knob_dot_565.h"
#include "gfx/soft_dot_rgb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "gfx/text_state.h"
#include "tests/support/panel_fixture.h"

namespace {

// First three alphas 0, 128, 255; the rest 0, so the whole 11 x 11 window shows as black.
std::array<std::uint8_t, 121> KnobAlpha() {
    std::array<std::uint8_t, 121> a{};
    a[1] = 128;
    a[2] = 255;
    return a;
}

class KnobDotTest : public testing_support::PanelFixture {
protected:
    KnobDotTest() : PanelFixture(60, 60) {}
    // The invert mode is a global, so it is put back to 0 even when a check has failed.
    void TearDown() override {
        g_InvertMode = 0;
        PanelFixture::TearDown();
    }

    // Top-left and size of the drawn pixels.
    struct Box {
        // Starts inside out, so the first drawn pixel replaces all four values. If nothing is
        // drawn, right and bottom stay at -1.
        int x = 1000, y = 1000, right = -1, bottom = -1;
    };
    Box Drawn() const {
        Box b;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                if (canvas.getPixel(x, y) == 0x00FFFFFFu) continue;
                b = {std::min(b.x, x), std::min(b.y, y), std::max(b.right, x), std::max(b.bottom, y)};
            }
        }
        return b;
    }

    std::array<std::uint8_t, 121> alpha = KnobAlpha();
};

TEST_F(KnobDotTest, CentresTheDotOnTheCircle) {
    struct Case {
        int angle;
        int x;
        int y;
    };
    // Centre (30, 30), radius 10: the window's top-left is the point on the circle less 5.
    const Case cases[] = {{0, 35, 25}, {45, 32, 18}, {90, 25, 15}, {180, 15, 25}, {270, 25, 35}};
    for (const Case& c : cases) {
        canvas.clear(0x00FFFFFF);
        DrawKnobDot565(alpha.data(), 30, 30, 10, c.angle, 0xF800);
        const Box b = Drawn();
        EXPECT_EQ(b.x, c.x) << c.angle;
        EXPECT_EQ(b.y, c.y) << c.angle;
        // Both edges are inclusive, so a difference of 10 means 11 columns.
        EXPECT_EQ(b.right - b.x, 10) << c.angle;
        EXPECT_EQ(b.bottom - b.y, 10) << c.angle;
    }
}

TEST_F(KnobDotTest, AnAngleAboveAFullTurnIsDrawnOneTurnBack) {
    DrawKnobDot565(alpha.data(), 30, 30, 20, 10, 0xF800);
    const std::vector<COLORREF> at10(canvas.data(), canvas.data() + 3600);
    canvas.clear(0x00FFFFFF);
    DrawKnobDot565(alpha.data(), 30, 30, 20, 370, 0xF800);
    EXPECT_EQ(std::vector<COLORREF>(canvas.data(), canvas.data() + 3600), at10);
}

TEST_F(KnobDotTest, TheMarkAnglesAreWhiteWhateverTheColour) {
    struct Case {
        int angle;
        std::uint16_t full;  // the pixel of alpha 255
    };
    // White at alpha 255 is 30, 62, 30 in its channels, or 0xF7DE, and red is 0xF000. 375 is 15
    // plus a full turn yet keeps its colour, so a mark is recognised by the angle as passed in.
    const Case cases[] = {{15, 0xF7DE},  {65, 0xF7DE},  {115, 0xF7DE}, {315, 0xF7DE},
                          {325, 0xF7DE}, {20, 0xF000},  {330, 0xF000}, {375, 0xF000}};
    for (const Case& c : cases) {
        canvas.clear(0x00FFFFFF);
        DrawKnobDot565(alpha.data(), 30, 30, 10, c.angle, 0xF800);
        const Box b = Drawn();
        EXPECT_EQ(LcdRead565(b.x + 2, b.y), c.full) << c.angle;
    }
}

TEST_F(KnobDotTest, ScalesTheColourOrUnderInvertModeTakesTheComplementFromWhite) {
    struct Case {
        std::uint8_t mode;
        std::uint16_t a0, a128, a255;
    };
    // Inverted, red stays red: at alpha 128 green is 255 - 126 = 129 and blue 255 - 124 = 131,
    // which pack as 32 and 16 beside a full red, giving 0xFC10.
    const Case cases[] = {
        {0, 0x0000, 0x7800, 0xF000},
        // Red complemented is cyan: 255 - (63 x a >> 6) green, 255 - (31 x a >> 5) blue.
        {kInvertModeOn, 0xFFFF, 0xFC10, 0xF821},
    };
    for (const Case& c : cases) {
        g_InvertMode = c.mode;
        // The second pass draws over the first without a clear, so 0xFFFF at alpha 0 proves that
        // the pixel was written.
        DrawKnobDot565(alpha.data(), 30, 30, 10, 0, 0xF800);
        EXPECT_EQ(LcdRead565(35, 25), c.a0) << int(c.mode);
        EXPECT_EQ(LcdRead565(36, 25), c.a128) << int(c.mode);
        EXPECT_EQ(LcdRead565(37, 25), c.a255) << int(c.mode);
    }
}

class SoftDotTest : public testing_support::PanelFixture {
protected:
    SoftDotTest() : PanelFixture(12, 12) {}
};

TEST_F(SoftDotTest, BlendsWithTwoFiftyFiveMinusAlphaAndPlotsRowByRow) {
    std::array<std::uint8_t, 49> a{};
    a[1] = 255;
    a[2] = 128;
    a[7] = 255;  // row 1, column 0
    DrawSoftDotRgb(a.data(), 2, 3, 0x0000FF, 0x00FF00);
    EXPECT_EQ(canvas.getPixel(2, 3), 0x00FE00u);  // 255 x 255 >> 8: neither end is exact
    EXPECT_EQ(canvas.getPixel(3, 3), 0x0000FEu);
    // At alpha 128 red is 255 x 128 >> 8 = 127 and green 255 x 127 >> 8 = 126.
    EXPECT_EQ(canvas.getPixel(4, 3), 0x007E7Fu);
    EXPECT_EQ(canvas.getPixel(2, 4), 0x0000FEu);
    // The last pixel of the window, at 2 + 6 and 3 + 6; the three checks after it lie one step
    // outside.
    EXPECT_EQ(canvas.getPixel(8, 9), 0x00FE00u);
    EXPECT_EQ(canvas.getPixel(9, 9), 0x00FFFFFFu);
    EXPECT_EQ(canvas.getPixel(8, 10), 0x00FFFFFFu);
    EXPECT_EQ(canvas.getPixel(1, 3), 0x00FFFFFFu);
}

}  // namespace
