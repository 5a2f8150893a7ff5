/*
 * Checks the window and cursor that streamed pixels go through: setting a window puts the cursor
 * at its top left corner, and a written pixel moves it right, wrapping to the next row at the
 * window's width. Window and cursor are globals that fills change too, so the tests check them
 * along with the pixels. Plain streaming then serves as the reference for the fill.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "lcd/panel.h"
#include "tests/support/panel_fixture.h"

namespace {

using PanelStream = testing_support::PanelFixture;

TEST_F(PanelStream, CursorWrapsAtWindowWidthAndRunsPastItsBottom) {
    LcdSetWindow(10, 20, 3, 1);  // one row high: the height is never consulted
    for (int i = 0; i < 7; ++i) LcdWritePixelRgb(0x000000FF);

    // Collecting all red pixels of the canvas finds stray ones as well as missing ones.
    std::set<std::pair<int, int>> written;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.getPixel(x, y) == 0x000000FF) written.emplace(x, y);
    const std::set<std::pair<int, int>> expected{{10, 20}, {11, 20}, {12, 20}, {10, 21},
                                                 {11, 21}, {12, 21}, {10, 22}};
    EXPECT_EQ(written, expected);
    // Seven pixels in a window three wide make two full rows and one pixel more, which leaves the
    // cursor at 10 + 1 and 20 + 2.
    EXPECT_EQ(g_CursorX, 11);
    EXPECT_EQ(g_CursorY, 22);
}

TEST_F(PanelStream, WritePixelReturnsTheNewCursorX) {
    LcdSetWindow(5, 5, 2, 2);
    EXPECT_EQ(LcdWritePixel565(0), 6);
    EXPECT_EQ(LcdWritePixel565(0), 5);  // wrapped
}

TEST_F(PanelStream, FillsLeaveTheirWindowAsTheWindowState) {
    LcdFill565(3, 4, 5, 2, 0x001F);
    EXPECT_EQ(g_WinX, 3);
    EXPECT_EQ(g_WinY, 4);
    EXPECT_EQ(g_WinWidth, 5);
    EXPECT_EQ(g_WinHeight, 2);
    // The last pixel of the fill wraps the cursor to the left edge, x 3, and to row 4 + 2 = 6,
    // just below the window.
    EXPECT_EQ(g_CursorX, 3);
    EXPECT_EQ(g_CursorY, 6);
    // The area checked is one pixel larger than the fill on all sides, so spilling over an edge is
    // caught.
    for (int y = 3; y <= 6; ++y)
        for (int x = 2; x <= 8; ++x) {
            const bool inside = x >= 3 && x < 8 && y >= 4 && y < 6;
            EXPECT_EQ(canvas.getPixel(x, y), inside ? 0x00F80000u : 0x00FFFFFFu) << x << "," << y;
        }
}

TEST_F(PanelStream, VerticalLineStreamsOneColumn) {
    LcdVLine565(7, 2, 4, 0x0000);
    for (int y = 0; y < 8; ++y) EXPECT_EQ(canvas.getPixel(7, y), (y >= 2 && y < 6) ? 0u : 0x00FFFFFFu) << y;
    EXPECT_EQ(canvas.getPixel(8, 2), 0x00FFFFFFu);
}

// The two pixels past the right edge must not reappear at the start of the next row, as they would
// if positions were turned into a plain memory offset.
TEST_F(PanelStream, PixelsStreamedOffThePanelAreDropped) {
    LcdHLine565(478, 0, 4, 0x0000);  // two pixels fall off the right edge
    EXPECT_EQ(canvas.getPixel(478, 0), 0u);
    EXPECT_EQ(canvas.getPixel(479, 0), 0u);
    EXPECT_EQ(canvas.getPixel(0, 1), 0x00FFFFFFu);
}

// The fill takes a faster path than streaming pixel by pixel; it must leave exactly the
// same pixels and the same window and cursor.
TEST_F(PanelStream, FillMatchesStreamingPixelByPixel) {
    struct Rect {
        std::uint16_t x, y, w, h;
    };
    // Besides plain rectangles these include the full panel, one that hangs over the right and
    // bottom edges, empty ones with zero width or height, and one wholly off the panel.
    const Rect rects[] = {{0, 0, 480, 320}, {3, 4, 5, 2}, {470, 310, 30, 30}, {100, 100, 0, 5},
                          {100, 100, 5, 0}, {479, 0, 1, 320}, {600, 10, 4, 4}};
    for (const Rect& r : rects) {
        // The start colour has low bits set that no expanded RGB565 colour has, so a written pixel
        // can be told from an untouched one.
        platform::Canvas streamed(480, 320, 0x00123456);
        g_pLcdDC = &streamed;
        LcdSetWindow(r.x, r.y, r.w, r.h);
        // Two 16-bit values would be multiplied as int; widening one first keeps the count
        // unsigned.
        for (std::uint32_t i = 0; i < std::uint32_t{r.w} * r.h; ++i) LcdWritePixel565(0xA5A5);
        const auto cursor = std::pair{g_CursorX, g_CursorY};

        platform::Canvas filled(480, 320, 0x00123456);
        g_pLcdDC = &filled;
        LcdFill565(r.x, r.y, r.w, r.h, 0xA5A5);
        EXPECT_EQ(std::pair(g_CursorX, g_CursorY), cursor) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        for (int y = 0; y < 320; ++y)
            for (int x = 0; x < 480; ++x)
                ASSERT_EQ(filled.getPixel(x, y), streamed.getPixel(x, y)) << x << "," << y << " of " << r.w << "x" << r.h;
    }
    // The canvases of the loop are destroyed by now, so the global target must not keep pointing
    // at the last of them.
    g_pLcdDC = &canvas;
}

}  // namespace
