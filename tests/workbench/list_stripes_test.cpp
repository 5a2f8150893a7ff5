/*
 * Checks the colours of list rows and of the fading caption strips. A row under the pointer or
 * selected yields no stripe colour, and -1 stands for no row under the pointer.
 */
#include <gtest/gtest.h>

#include "workbench/widgets/list_stripes.h"

namespace {

TEST(ListStripes, RowsAlternateExceptUnderThePointerAndSelected) {
    EXPECT_EQ(StripeColour(0, -1, false), 0xEFE8E5u);
    EXPECT_EQ(StripeColour(1, -1, false), 0xF9F7F0u);
    EXPECT_EQ(StripeColour(2, -1, false), 0xEFE8E5u);
    EXPECT_EQ(StripeColour(4, 4, false), std::nullopt);
    EXPECT_EQ(StripeColour(3, 4, false), 0xF9F7F0u);
    EXPECT_EQ(StripeColour(3, -1, true), std::nullopt);
}

TEST(ListStripes, CaptionStripsAndTheirFade) {
    EXPECT_EQ(CaptionStripWidth(400), 3);
    EXPECT_EQ(CaptionStripWidth(256), 2);
    EXPECT_EQ(CaptionStripWidth(200), 1);
    const platform::COLORREF face = 0xF0F0F0;
    EXPECT_EQ(CaptionStripColour(400, 400, face), face) << "the right edge is the face";
    EXPECT_EQ(CaptionStripColour(0, 400, face), 0u) << "the left edge black";
    // Halfway, the squared distance from the right edge is a quarter of the full square, leaving
    // three quarters of 0xF0: 240 * 3 / 4 = 180, or 0xB4.
    EXPECT_EQ(CaptionStripColour(200, 400, face), 0xB4B4B4u);
    // d * d * r overflows 32 bits from about 2100 pixels on.
    EXPECT_EQ(CaptionStripColour(5000, 10000, face), 0xB4B4B4u);
}

}  // namespace
