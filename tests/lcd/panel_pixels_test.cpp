/*
 * Checks the conversion between 24-bit colours and RGB565, then the drawing and reading of single
 * pixels, lines and fills. Most results are read from the fixture's canvas directly, so the stored
 * colour is seen without going through the panel's own readers. The panel functions draw on
 * whatever g_pLcdDC points at, which the last test replaces and then sets back.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/colour.h"
#include "lcd/panel.h"
#include "tests/support/panel_fixture.h"

namespace {

struct ColourCase {
    std::uint16_t rgb565;
    COLORREF colorref;
};

// Expansion does not replicate the high bits; truncation drops the low ones.
TEST(ColourConversion, BothDirections) {
    // COLORREF keeps red in its low byte. 0x51A2 has red 10, green 13 and blue 2; shifted left by
    // 3, 2 and 3 bits they become 0x50, 0x34 and 0x10, hence 0x00103450.
    const ColourCase expand[] = {
        {0xFFFF, 0x00F8FCF8}, {0x0000, 0x00000000}, {0xF800, 0x000000F8},
        {0x07E0, 0x0000FC00}, {0x001F, 0x00F80000}, {0x51A2, 0x00103450},
    };
    for (const auto& c : expand) EXPECT_EQ(Rgb565ToColorref(c.rgb565), c.colorref) << std::hex << c.rgb565;

    // 0x00070307 has just the bits set that RGB565 cannot hold, three for red and blue and two for
    // green, so it must come out as 0.
    const ColourCase truncate[] = {
        {0xFFFF, 0x00FFFFFF}, {0x51A2, 0x00123456}, {0xF800, 0x000000FF},
        {0x001F, 0x00FF0000}, {0x0000, 0x00070307}, {0x07E0, 0x0000FF00},
    };
    for (const auto& c : truncate) EXPECT_EQ(ColorrefToRgb565(c.colorref), c.rgb565) << std::hex << c.colorref;
}

using PanelPixels = testing_support::PanelFixture;

TEST_F(PanelPixels, RgbWritersKeepTheColourButTheFillReducesIt) {
    LcdHLineRgb(0, 0, 2, 0x00FFFFFF);
    LcdVLineRgb(0, 1, 2, 0x00123456);
    LcdPlotRgb(5, 5, 0x00ABCDEF);
    LcdFillRgb(10, 10, 2, 2, 0x00FFFFFF);
    LcdPlot565(20, 20, 0xFFFF);

    EXPECT_EQ(canvas.getPixel(1, 0), 0x00FFFFFFu);
    EXPECT_EQ(canvas.getPixel(0, 2), 0x00123456u);
    EXPECT_EQ(canvas.getPixel(5, 5), 0x00ABCDEFu);
    EXPECT_EQ(canvas.getPixel(11, 11), 0x00F8FCF8u);
    EXPECT_EQ(canvas.getPixel(20, 20), 0x00F8FCF8u);
    EXPECT_EQ(LcdReadRgb(5, 5), 0x00ABCDEFu);
    EXPECT_EQ(LcdRead565(0, 2), 0x51A2);
}

TEST_F(PanelPixels, ZeroLengthLinesDrawNothing) {
    LcdHLineRgb(3, 3, 0, 0);
    LcdVLineRgb(3, 3, 0, 0);
    EXPECT_EQ(canvas.getPixel(3, 3), 0x00FFFFFFu);
}

// The panel is 480 by 320, so x 480 and y 320 are the first positions outside it.
TEST_F(PanelPixels, ReadsOffThePanelSeeTheOutsideValue) {
    EXPECT_EQ(LcdReadRgb(480, 0), 0xFFFFFFFFu);
    EXPECT_EQ(LcdRead565(0, 320), 0xFFFF);
}

TEST_F(PanelPixels, CheckingRoutinesDoNothingWithoutATarget) {
    // A pointer with all bits set counts as no target, just like null, so a test for null alone
    // would not be enough.
    for (auto* missing : {static_cast<platform::Canvas*>(nullptr), reinterpret_cast<platform::Canvas*>(~std::uintptr_t{0})}) {
        g_pLcdDC = missing;
        EXPECT_FALSE(LcdHasTarget());
        EXPECT_EQ(LcdReadRgb(0, 0), 0u);
        LcdPlotRgb(0, 0, 0);
        LcdHLineRgb(0, 0, 5, 0);
        LcdVLineRgb(0, 0, 5, 0);
        g_RegionBuffer[0] = 1234;
        LcdSaveRegion(0, 0, 2, 2);
        // Saving without a target must still overwrite the buffer with zeros, or a later restore
        // would bring back old pixels.
        EXPECT_EQ(g_RegionBuffer[0], 0u);
        g_RegionBuffer[0] = 0;
        LcdRestoreRegion(0, 0, 2, 2);
    }
    g_pLcdDC = &canvas;
    for (int x = 0; x < 5; ++x) EXPECT_EQ(canvas.getPixel(x, 0), 0x00FFFFFFu);
    EXPECT_EQ(canvas.getPixel(0, 4), 0x00FFFFFFu);
}

}  // namespace
