/*
 * Checks the routines that move rectangles of pixels: through the shared g_RegionBuffer, through a
 * caller's RGB565 buffer, within the panel and between two layers. The region buffer keeps full
 * 24-bit colours, while the RGB565 routes lose the low bits. The save tests blacken the panel
 * between saving and restoring, so a restore that did nothing, or reached too far, would show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lcd/display_ports.h"
#include "lcd/panel.h"
#include "tests/support/panel_fixture.h"

namespace {

using PanelRegions = testing_support::PanelFixture;

// Neighbouring pixels get different colours, so a region that comes back shifted by a row or
// column fails the comparison. The mask keeps the value within 24 bits.
void paintPattern(platform::Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.setPixel(x, y, static_cast<COLORREF>(x * 7919 + y * 104729) & 0x00FFFFFF);
}

TEST_F(PanelRegions, SaveAndRestoreReturnThePanelExactly) {
    paintPattern(canvas);
    const platform::Canvas before = canvas;
    LcdSaveRegion(40, 100, 400, 120);
    LcdFill565(0, 0, 480, 320, 0x0000);
    LcdRestoreRegion(40, 100, 400, 120);
    for (int y = 100; y < 220; ++y)
        for (int x = 40; x < 440; ++x) ASSERT_EQ(canvas.getPixel(x, y), before.getPixel(x, y)) << x << "," << y;
    // This pixel lies just left of the region and must keep the black of the fill.
    EXPECT_EQ(canvas.getPixel(39, 100), 0u);
}

TEST_F(PanelRegions, RegionLargerThanTheBufferStaysInsideIt) {
    paintPattern(canvas);
    const platform::Canvas before = canvas;
    // 600 x 300 = 180,000 pixels, more than the buffer holds: rows 0..255 of the walk fit.
    LcdSaveRegion(0, 0, 600, 300);
    // Rows lie 600 entries apart, the requested width, even though the panel is 480 wide. Rows 0
    // to 255 take 600 x 256 = 153,600 entries; row 256 finds no room and so stays black after the
    // restore.
    EXPECT_EQ(g_RegionBuffer[255 * 600 + 10], before.getPixel(10, 255));
    LcdFill565(0, 0, 480, 320, 0x0000);
    LcdRestoreRegion(0, 0, 600, 300);
    EXPECT_EQ(canvas.getPixel(10, 255), before.getPixel(10, 255));
    EXPECT_EQ(canvas.getPixel(10, 256), 0u);
}

TEST_F(PanelRegions, RectRoundTripPassesThroughRgb565) {
    canvas.setPixel(1, 1, 0x00123456);
    canvas.setPixel(2, 1, 0x00FFFFFF);
    std::vector<std::uint16_t> buffer(4);
    LcdReadRect565(1, 1, 2, 2, buffer.data());
    EXPECT_EQ(buffer[0], 0x51A2);
    EXPECT_EQ(buffer[1], 0xFFFF);
    LcdWriteRect565(10, 10, 2, 2, buffer.data());
    EXPECT_EQ(canvas.getPixel(10, 10), 0x00103450u);
    EXPECT_EQ(canvas.getPixel(11, 10), 0x00F8FCF8u);
}

// Source and target share columns 2 to 7. A copy that went pixel by pixel from the left would
// overwrite column 2 with 1 before reading it for column 4, which would then get 1 instead of 3.
TEST_F(PanelRegions, OverlappingCopyReadsTheWholeSourceFirst) {
    for (int x = 0; x < 10; ++x) canvas.setPixel(x, 0, Rgb565ToColorref(static_cast<std::uint16_t>(x + 1)));
    LcdCopyRect565(0, 0, 8, 1, 2, 0);
    for (int x = 2; x < 10; ++x) EXPECT_EQ(LcdRead565(static_cast<std::uint16_t>(x), 0), x - 1) << x;
}

TEST_F(PanelRegions, LayersOfTheTwoCanvasProgram) {
    g_LcdPortDrell.canvas.resize(800, 480, 0x00FFFFFF);
    g_LcdPortDrell.layerCanvas.resize(800, 480, 0x00FFFFFF);
    LcdSelectLayer(1);
    LcdPlotRgb(3, 4, 0x00000102);
    EXPECT_EQ(g_LcdPortDrell.layerCanvas.getPixel(3, 4), 0x00000102u);
    LcdSelectLayer(7);  // anything but 1 is layer 0
    EXPECT_EQ(g_pLcdDC, &g_LcdPortDrell.canvas);
    g_pLcdDC = &canvas;  // the copy does not depend on the current target
    // The pixel at (3, 4) on layer 1 is one right and one down from the source corner (2, 3), so
    // it must land at (101, 201) on layer 0.
    LcdCopyLayerRect(2, 3, 3, 3, 100, 200);
    EXPECT_EQ(g_LcdPortDrell.canvas.getPixel(101, 201), 0x00000102u);
    EXPECT_EQ(g_LcdPortDrell.canvas.getPixel(100, 200), 0x00FFFFFFu);
    EXPECT_EQ(canvas.getPixel(101, 201), 0x00FFFFFFu);
}

}  // namespace
