/*
 * Draws a level gauge from single-colour images on a white canvas and reads pixels back, so that
 * the colour of a row tells which image landed there. The top image starts at row 32, the slices
 * begin at row 43 and end by row 142, and the bottom image starts at row 143. DrawLevelGauge
 * remembers what it last drew in the global g_LevelGaugeLast, which the fixture resets before each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/level_gauge_565.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"
#include "base/byte_order.h"
#include "tests/support/packed_record.h"
#include "tests/support/panel_fixture.h"

namespace {

using testing_support::PackRecord565;

constexpr std::uint16_t kEmpty = 0x0841, kLow = 0xF800, kLowTop = 0xF81F, kNormal = 0x07E0, kNormalTop = 0x07FF;

std::vector<std::uint8_t> solid(std::uint16_t h, std::uint16_t colour) {
    return PackRecord565(60, h, std::vector<std::uint16_t>(60u * h, colour));
}

std::vector<std::uint8_t> solidSign(std::uint16_t h) {
    // One bit per pixel: 32 / 8 = 4 bytes a row after the 4-byte header, with each bit set.
    std::vector<std::uint8_t> bitmap(4 + 4u * h, 0xFF);
    WriteU16Le(&bitmap[0], 32);
    WriteU16Le(&bitmap[2], h);
    return bitmap;
}

class LevelGauge : public testing_support::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The remembered level outlives a test: EmptyFrame and
        // NegativeLevelDoesNotDrawOverTheFrame both start with level -1 and type 0, and a repeated
        // call may draw nothing.
        ResetLevelGauge();
        canvas.clear(0x00FFFFFF);
    }
    std::uint16_t at(int row) const { return LcdRead565(30, static_cast<std::uint16_t>(row)); }

    const std::vector<std::uint8_t> top = solid(11, 0x1111), bottom = solid(6, 0x2222), empty = solid(1, kEmpty),
                                    low = solid(1, kLow), lowTop = solid(1, kLowTop), normal = solid(1, kNormal),
                                    normalTop = solid(1, kNormalTop), sign1 = solidSign(58), sign2 = solidSign(49);
    // Holds bare pointers into the vectors above, which must stay declared first because members
    // are built in declaration order.
    const LevelGaugeImages images{top.data(),    bottom.data(),    empty.data(), low.data(),  lowTop.data(),
                                  normal.data(), normalTop.data(), sign1.data(), sign2.data()};
};

TEST_F(LevelGauge, EmptyFrame) {
    DrawLevelGauge(images, 0, -1, 0);
    EXPECT_EQ(at(32), 0x1111);
    EXPECT_EQ(at(43), kEmpty);
    EXPECT_EQ(at(141), kEmpty);
    EXPECT_EQ(at(143), 0x2222);
    EXPECT_EQ(g_LevelGaugeLast.level, -1);
}

struct LevelCase {
    int level;
    int emptyTo;  // last empty row, or 42 for none
    std::uint16_t top, fill;
    int topRow;
};

TEST_F(LevelGauge, SlicesByLevel) {
    // The top slice sits at row 142 - level and the last empty row is 141 - level: level 20 gives
    // 122 and 121. From 20 to 21 the colours change from low to normal.
    const LevelCase cases[] = {
        {20, 121, kLowTop, kLow, 122},
        {21, 120, kNormalTop, kNormal, 121},
        {98, 43, kNormalTop, kNormal, 44},
    };
    for (const auto& c : cases) {
        ResetLevelGauge();
        canvas.clear(0x00FFFFFF);
        DrawLevelGauge(images, 0, c.level, 0);
        EXPECT_EQ(at(43), c.emptyTo >= 43 ? kEmpty : c.fill) << c.level;
        EXPECT_EQ(at(c.emptyTo), kEmpty) << c.level;
        EXPECT_EQ(at(c.topRow), c.top) << c.level;
        EXPECT_EQ(at(c.topRow + 1), c.fill) << c.level;
        EXPECT_EQ(at(142), c.fill) << c.level;
    }
}

TEST_F(LevelGauge, ZeroDrawsOnlyEmptySlicesAndFullDrawsNoTop) {
    DrawLevelGauge(images, 1, 0, 0);  // the right-hand gauge: x 260
    EXPECT_EQ(LcdRead565(290, 141), kEmpty);
    EXPECT_EQ(LcdRead565(290, 142), 0xFFFF);

    DrawLevelGauge(images, 1, 150, 0);  // clamped to 100
    EXPECT_EQ(LcdRead565(290, 44), kNormal);
    EXPECT_EQ(LcdRead565(290, 43), kEmpty);  // left from before: no top slice
    EXPECT_EQ(g_LevelGaugeLast.level, 99);
}

TEST_F(LevelGauge, RedrawsOnlyWhenLevelOrTypeChange) {
    DrawLevelGauge(images, 0, 50, 0);
    // A marker inside the fill: it survives the repeated call and is painted over once the type
    // changes.
    canvas.setPixel(30, 142, 0x00123456);
    DrawLevelGauge(images, 0, 50, 0);
    EXPECT_EQ(canvas.getPixel(30, 142), 0x00123456u);
    DrawLevelGauge(images, 0, 50, 1);
    EXPECT_EQ(at(142), kNormal);
    EXPECT_EQ(LcdRead565(20, 82), 0xF800);  // the red sign of type 1
    EXPECT_EQ(g_ForeColor, 0xF800u);
}

TEST_F(LevelGauge, NegativeLevelDoesNotDrawOverTheFrame) {
    DrawLevelGauge(images, 0, -1, 0);
    // Taken as it stands, -7 would put the last empty row at 141 + 7 = 148, across the bottom
    // image's rows 143 to 148.
    DrawLevelGauge(images, 0, -7, 0);
    EXPECT_EQ(at(143), 0x2222);
    EXPECT_EQ(at(142), 0xFFFF);
}

}  // namespace
