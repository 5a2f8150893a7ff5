#include "gfx/ring_gauge_565.h"
#include "gfx/ring_gauge_rgb.h"

#include <gtest/gtest.h>

#include "lcd/colour.h"
#include "tests/support/panel_fixture.h"

namespace {

// A tiny gauge, 8 x 4, mirrored at x + 7 - p.x; the last point is half covered.
const RING_POINT kPoints[] = {
    {0, 3, 255, 0}, {1, 2, 255, 45}, {2, 1, 255, 80}, {3, 0, 255, 90}, {1, 3, 127, 10},
};
constexpr std::size_t kCount = sizeof kPoints / sizeof kPoints[0];
const RingGaugeTable kTable{kPoints, kCount, 7};

constexpr std::uint16_t kOn = 0xF800;
constexpr std::uint16_t kOff = 0x001F;
constexpr std::uint16_t kBack = 0x07E0;

class RingGaugeTest : public testing_support::PanelFixture {
protected:
    RingGaugeTest() : PanelFixture(12, 8) {}
};

// Which points are lit on the left half and on the mirrored half, bit i for point i.
struct LitCase {
    int value;
    unsigned left;
    unsigned mirrored;
};

TEST_F(RingGaugeTest, LightsTheLeftHalfUpToTheValueThenTheRightFromTheTopDown) {
    const LitCase cases[] = {
        {0, 0b00001, 0b00000},    // only the lower left end
        {45, 0b10011, 0b00000},
        {90, 0b11111, 0b00000},   // the left half, nothing of the right
        {100, 0b11111, 0b01100},  // the right half down to 10 degrees past the top
        {180, 0b11111, 0b11111},
    };
    for (const LitCase& c : cases) {
        canvas.clear(0x00FFFFFF);
        DrawRingGauge565(kTable, 2, 3, c.value, kOn, kOff, kBack);
        for (std::size_t i = 0; i < kCount; ++i) {
            const RING_POINT& p = kPoints[i];
            if (p.alpha != 255) continue;
            const bool left = (c.left >> i) & 1;
            const bool mirrored = (c.mirrored >> i) & 1;
            EXPECT_EQ(LcdRead565(2 + p.x, 3 + p.y), left ? kOn : kOff) << "value " << c.value << " point " << i;
            EXPECT_EQ(LcdRead565(2 + 7 - p.x, 3 + p.y), mirrored ? kOn : kOff)
                << "value " << c.value << " mirrored point " << i;
        }
    }
}

TEST_F(RingGaugeTest, BlendsByAlphaPlusOneOverTheBackColour) {
    DrawRingGauge565(kTable, 0, 0, 10, kOn, kOff, kBack);
    // Weight 128: half of each channel of the chosen colour and half of the back.
    EXPECT_EQ(LcdRead565(1, 3), 0x7BE0);  // lit: R5 15, G6 31
    EXPECT_EQ(LcdRead565(6, 3), 0x03EF);  // mirrored, off: G6 31, B5 15
}

TEST_F(RingGaugeTest, RgbFormBlendsEightBitChannels) {
    DrawRingGaugeRgb(kTable, 0, 0, 180, 0x0000FF, 0xFF0000, 0x00FF00);
    EXPECT_EQ(canvas.getPixel(0, 3), 0x0000FFu);
    EXPECT_EQ(canvas.getPixel(1, 3), 0x007F7Fu);
    EXPECT_EQ(canvas.getPixel(6, 3), 0x007F7Fu);
    DrawRingGaugeRgb(kTable, 0, 0, 0, 0x0000FF, 0xFF0000, 0x00FF00);
    EXPECT_EQ(canvas.getPixel(3, 0), 0xFF0000u);
}

}  // namespace
