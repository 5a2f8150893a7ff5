/*
 * Checks that a canvas stores 24-bit colours, ignores writes outside its area and answers reads
 * there with a fixed value.
 */
#include <gtest/gtest.h>

#include "platform/canvas.h"

namespace {

TEST(Canvas, StoresColoursAndKeepsItsEdges) {
    platform::Canvas canvas(4, 3, 0x00FFFFFF);
    canvas.setPixel(0, 0, 0x00123456);
    canvas.setPixel(3, 2, 0xFF000001);  // the unused top byte is not kept
    canvas.setPixel(4, 0, 0);           // outside: dropped
    canvas.setPixel(-1, 0, 0);

    EXPECT_EQ(canvas.getPixel(0, 0), 0x00123456u);
    EXPECT_EQ(canvas.getPixel(3, 2), 0x00000001u);
    EXPECT_EQ(canvas.getPixel(1, 0), 0x00FFFFFFu);
    // The canvas is 4 wide and 3 high, so these points lie one step beyond each edge.
    for (auto [x, y] : {std::pair{4, 0}, {0, 3}, {-1, 0}, {0, -1}})
        EXPECT_EQ(canvas.getPixel(x, y), platform::Canvas::kOutside) << x << "," << y;

    canvas.clear(0x00000000);
    EXPECT_EQ(canvas.getPixel(0, 0), 0u);
}

}  // namespace
