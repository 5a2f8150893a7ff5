/*
 * Tests the needle meter by the pixels it leaves on a 320 by 240 panel canvas, and the step from a
 * reading to a needle position by a table of numbers. The drawing tests compute the needle tables
 * afresh, draw through a meter that joins those tables with a style, and compare copies of the
 * canvas taken between the steps. Where the face matters the order is base, then scale, then
 * needle, since each is drawn over the one before.
 */
#include "screens/common/needle_meter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lcd/panel.h"
#include "tests/support/panel_fixture.h"

namespace {

// Takes the pixel count from a alone, so b must hold at least as many; the callers pass copies of
// one and the same canvas.
bool SamePixels(const platform::Canvas& a, const platform::Canvas& b) {
    const auto n = static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
    return std::equal(a.data(), a.data() + n, b.data());
}

// "" when the two are the same, else the first pixel that differs.
std::string FirstDifference(const platform::Canvas& a, const platform::Canvas& b) {
    // Goes row by row, so the pixel named is the leftmost one in the topmost row that differs.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.getPixel(x, y) != b.getPixel(x, y)) {
                // The value in a comes first and the one in b after "for", so callers pass the
                // drawn canvas first and the expected one second.
                return "(" + std::to_string(x) + "," + std::to_string(y) + ") " + std::to_string(a.getPixel(x, y)) +
                       " for " + std::to_string(b.getPixel(x, y));
            }
        }
    }
    return "";
}

TEST(NeedlePosition, ReadingsOnTheScales) {
    // Scale 0 has two slopes: the first 200 mA take positions 0 to 90 and the next 2000 mA take 90
    // to 180, so 1200 mA gives 90 + 1000 * 90 / 2000 = 135. Past full scale the position stays at
    // 181. On scale 7 an even step is 32000 / 180, about 177.8 mA, and 32178 is the first whole
    // reading a full step beyond 180.
    const struct {
        std::uint8_t scale;
        std::uint16_t milliamps;
        std::uint16_t position;
    } cases[] = {
        {0, 0, 0},      {0, 100, 45},   {0, 200, 90},   {0, 1200, 135}, {0, 2200, 180},
        {0, 2400, 181}, {1, 400, 180},  {1, 3000, 181}, {2, 500, 90},   {4, 4000, 180},
        {7, 32000, 180}, {7, 32178, 181}, {9, 16000, 90},
    };
    for (const auto& c : cases) {
        // The scale is a byte and would print as a character without the widening to int.
        EXPECT_EQ(NeedlePosition(c.scale, c.milliamps), c.position) << int{c.scale} << " " << c.milliamps;
    }
}

struct MeterCase {
    const NeedleMeterStyle* style;
    std::uint8_t scale;
};

class NeedleMeterDrawing : public testing_support::PanelFixture, public ::testing::WithParamInterface<MeterCase> {
protected:
    NeedleMeterDrawing() : PanelFixture(320, 240) {}
    NeedleTables tables = ComputeNeedleTables();
    // Keeps the address of the tables beside it, so the meter is good only as long as its fixture.
    NeedleMeter meter{&tables, GetParam().style};
};

// Whatever a needle covers, erasing it gives the scale drawing back pixel for pixel.
TEST_P(NeedleMeterDrawing, EraseRestoresTheFaceAtEveryPosition) {
    const std::uint8_t scale = GetParam().scale;
    LcdFill565(0, 0, 320, 138, 0xFFFF);
    DrawNeedleBase(meter);
    DrawNeedleScale(meter, scale, "10/100");
    // Copied once and never redrawn in the loop, so each position starts from what the last
    // erasure left, which has just been found equal to this copy.
    const platform::Canvas face = canvas;
    for (std::uint16_t p = 0; p <= kNeedleOverRange; ++p) {
        DrawNeedleAt(tables, p, kNeedleColour);
        // Without this a position that draws nothing would pass the erase check for no reason.
        ASSERT_FALSE(SamePixels(canvas, face)) << "position " << p << " draws nothing";
        EraseNeedle(meter, scale, p);
        // FAIL leaves the test at the first bad position, as the later ones would start from a
        // damaged face.
        if (!SamePixels(canvas, face)) FAIL() << "position " << p << ": " << FirstDifference(canvas, face);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, NeedleMeterDrawing,
                         ::testing::Values(MeterCase{&kOsselNeedleStyle, 0}, MeterCase{&kOsselNeedleStyle, 3},
                                           MeterCase{&kBrannComplexNeedleStyle, 1},
                                           MeterCase{&kBrannPowerNeedleStyle, 5},
                                           MeterCase{&kBrannChargerNeedleStyle, 7}));

class NeedleMeterFace : public testing_support::PanelFixture {
protected:
    NeedleMeterFace() : PanelFixture(320, 240) {}
    NeedleTables tables = ComputeNeedleTables();
};

// A scale drawn over another shows what it shows drawn alone: nothing is left of the
// numerals before, however much wider they were ("0.25" against "1").
TEST_F(NeedleMeterFace, EachScaleOverAnotherEqualsItDrawnAlone) {
    const NeedleMeter meter{&tables, &kOsselNeedleStyle};
    // Returns the canvas by value, so one result stays as it was while the next call paints over
    // the shared canvas. The white fill makes each call independent of the one before.
    auto drawn = [&](std::initializer_list<std::uint8_t> scales) {
        LcdFill565(0, 0, 320, 138, 0xFFFF);
        DrawNeedleBase(meter);
        for (const std::uint8_t scale : scales) DrawNeedleScale(meter, scale, "10/100");
        return canvas;
    };
    // Takes every ordered pair, a scale over itself included, because a wide numeral under a
    // narrow one and the reverse are different cases.
    for (std::uint8_t before = 0; before < kNeedleScaleCount; ++before) {
        for (std::uint8_t after = 0; after < kNeedleScaleCount; ++after) {
            const platform::Canvas alone = drawn({after});
            const platform::Canvas over = drawn({before, after});
            EXPECT_EQ(FirstDifference(over, alone), "") << "scale " << int{after} << " over " << int{before};
        }
    }
}

TEST_F(NeedleMeterFace, UprightNeedleIsTwoColumnsAndOtherPositionsDrawNothing) {
    DrawNeedleAt(tables, kNeedleUpright, kNeedleColour);
    // The two columns have different shades: 159 a dull red and 160 the pure red of RGB565. The
    // needle's last row in column 160 is 123, so row 124 keeps the background.
    EXPECT_EQ(LcdRead565(159, 21), 0xC904);
    EXPECT_EQ(LcdRead565(160, 123), 0xF800);
    EXPECT_EQ(LcdRead565(160, 124), 0xFFFF);
    // Holds the upright needle, so the check below also shows that kNeedleNone does not erase one
    // already there.
    const platform::Canvas drawn = canvas;
    DrawNeedleAt(tables, kNeedleNone, kNeedleColour);
    EXPECT_TRUE(SamePixels(canvas, drawn));
}

TEST_F(NeedleMeterFace, TickTints) {
    const struct {
        const NeedleMeterStyle* style;
        std::uint8_t scale;
        bool rightWarm;
    } cases[] = {{&kOsselNeedleStyle, 0, true},
                 {&kOsselNeedleStyle, 1, false},
                 {&kBrannComplexNeedleStyle, 1, true},
                 {&kBrannPowerNeedleStyle, 0, false}};
    for (const auto& c : cases) {
        const NeedleMeter meter{&tables, c.style};
        DrawNeedleTick(meter, c.scale, 0);
        DrawNeedleTick(meter, c.scale, 40);
        // The darkest pixel of a long tick, left (tick 0) and its mirror (tick 40).
        std::uint16_t left = 0xFFFF, right = 0xFFFF;
        for (int y = 20; y < 140; ++y) {
            for (int x = 0; x < 160; ++x) {
                const auto l = LcdRead565(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
                const auto r = LcdRead565(static_cast<std::uint16_t>(320 - x), static_cast<std::uint16_t>(y));
                // Only the six green bits are compared, and the pixel with the least green counts
                // as the darkest; on a tie the first one found stays.
                if ((l & 0x7E0) < (left & 0x7E0)) left = l;
                if ((r & 0x7E0) < (right & 0x7E0)) right = r;
            }
        }
        EXPECT_EQ(left & 0x7FF, right & 0x7FF);
        // The low 11 bits, green and blue, must agree on both sides, so a warm tick differs in red
        // alone: 30 of 31 on the right, or the same red as on the left when it is not warm.
        EXPECT_EQ(right >> 11, c.rightWarm ? 30 : left >> 11);
    }
}

}  // namespace
