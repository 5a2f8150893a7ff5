// The BQN5214D needle gauges read true and leave no trail: the Needle screen's dial and the
// charger screens' current and voltage gauges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "gfx/generated_assets.h"
#include "gfx/image_alpha.h"
#include "gfx/image_record.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/charger_gauges.h"
#include "screens/bqn5214/needle.h"
#include "screens/bqn5214/needle_dial.h"
#include "screens/bqn5214/needle_range.h"
#include "screens/bqn5214/needle_screen.h"
#include "screens/common/charger_gauge_shape.h"
#include "screens/common/meter_needle_lines.h"
#include "screens/common/meter_range_labels.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214;
using namespace bqn5214_test;
using testing_support::kTick20ms;

// The area that DrawMeterFace clears and draws in, and that the sweep test compares.
constexpr int kMeterWidth = 337;
constexpr int kMeterHeight = 140;

int Grey(const platform::Canvas& canvas, double x, double y) {
    const platform::COLORREF c =
        canvas.getPixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    return static_cast<int>(((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3);
}

struct AcrossTheLine {
    int offset;  // px from the line, to its left or right
    int grey;
};

// The darkest pixel of the face across the needle's line, `from`..`to` px on from the tip
// along `direction` (a unit vector).
AcrossTheLine DarkestAcross(const platform::Canvas& face, double tipX, double tipY, double dx, double dy, int from,
                            int to) {
    // Starts at 256, above the brightest possible grey, so the first pixel read always replaces
    // it.
    AcrossTheLine darkest{0, 256};
    for (int along = from; along <= to; ++along) {
        for (int offset = -4; offset <= 4; ++offset) {
            // (-dy, dx) is the direction turned by a right angle, so offset moves sideways from
            // the line. For a needle pointing straight up, (0, -1), an offset of 2 reads two
            // pixels to the right.
            const int grey = Grey(face, tipX + along * dx - offset * dy, tipY + along * dy + offset * dx);
            // Strictly darker, so among equally dark pixels the one found first wins: nearest the
            // tip, then furthest to the negative side.
            if (grey < darkest.grey) darkest = {offset, grey};
        }
    }
    return darkest;
}

// Two separate demands: something dark enough to be a tick, and that tick within 2 px of the
// needle's line.
void ExpectOnATick(const AcrossTheLine& across) {
    EXPECT_LT(across.grey, 128) << "no tick beside the tip";
    EXPECT_LE(std::abs(across.offset), 2);
}

// Leaves a face without a needle. The white fill has to come first, as it wipes whatever was
// there, including a needle drawn earlier.
void DrawMeterFace(std::uint8_t range) {
    LcdFill565(0, 0, kMeterWidth, kMeterHeight, 0xFFFF);
    DrawDial();
    DrawRangeLabels(range);
    DrawRangeUnit(range);
}

// Starts in the lowest range with an empty wave, so readings left by an earlier case can't affect
// the range or the drawing.
struct NeedleHarness : Harness {
    NeedleHarness() {
        g_MeterScale = 0;
        g_WaveIndex = 0;
        for (auto& sample : g_WaveSamples16) sample = 0;
    }
};

TEST(BQN5214NeedleGauge, AtEachWholeAmpTheTipEndsOnTheTickOfTheReading) {
    struct Case {
        std::uint32_t milliamps;
        std::uint8_t range;
        std::int32_t position;  // the reading's share of the range's full scale, of 200
    };
    // Range 3 spans 2500 mA, so 1000 mA is 1000 / 2500 of 200, which is 80. Range 4 spans 5000 mA,
    // so 3000 mA gives 120.
    const Case cases[] = {{0, 0, 0}, {1000, 3, 80}, {2000, 3, 160}, {3000, 4, 120}, {4000, 4, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.milliamps);
        NeedleHarness h;
        // The reading arrives after the screen has opened in range 0, so the screen itself has to
        // pick the range and move the needle on the tick.
        h.at(1).then([&c] { g_MeasCurrent = c.milliamps; }).ticks(kTick20ms);
        h.at(2).stopRun();
        h.run(BQN5214NeedleScreen);
        ASSERT_EQ(g_MeterScale, c.range);
        ASSERT_EQ(NeedlePositionDrawn(), c.position);
        // Draws the face again without the needle, which would otherwise be the darkest thing
        // along its own line and be taken for a tick.
        DrawMeterFace(c.range);
        const NeedleLine line = MeterNeedleLine(c.position);
        const double length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
        // Unit vector from the tip, line.from, towards line.to, so the search runs inwards along
        // the needle.
        const double dx = (line.to.x - line.from.x) / length;
        const double dy = (line.to.y - line.from.y) / length;
        // The ticks run inwards from the scale's arc, just inside the tips.
        ExpectOnATick(DarkestAcross(h.canvas(), line.from.x, line.from.y, dx, dy, 4, 10));
    }
}

TEST(BQN5214NeedleGauge, AfterASweepEveryPixelOfTheFaceIsAsAFreshDrawLeavesIt) {
    for (std::uint8_t range = 0; range < kMeterRangeCount; ++range) {
        SCOPED_TRACE(range);
        NeedleHarness h;
        g_MeterScale = range;
        DrawMeterFace(range);
        // The face was just redrawn without a needle, so the remembered one no longer matches the
        // panel and must be dropped before the first move.
        ForgetNeedle();
        BQN5214MoveNeedle(0);
        const platform::Canvas fresh = h.canvas();
        // Goes up and back down one position at a time and ends at 0, where the fresh picture was
        // taken. Any difference is then a trail or damage to the dial.
        for (std::int32_t p = 1; p <= kMeterNeedleFullScale; ++p) BQN5214MoveNeedle(p);
        for (std::int32_t p = kMeterNeedleFullScale - 1; p >= 0; --p) BQN5214MoveNeedle(p);
        EXPECT_EQ(DifferingPixels(fresh, h.canvas(), 0, 0, kMeterWidth, kMeterHeight), 0);
    }
}

TEST(BQN5214NeedleGauge, TheDialAndItsLabelsStandOnAPureWhiteGround) {
    NeedleHarness h;
    DrawMeterFace(3);
    // More than nine tenths of the 337 x 140 area, 42462 pixels, must be exactly white. The
    // near-white 0xF7DE must not occur at all, as it is easily missed by eye.
    const int white = CountColour(h.canvas(), 0, 0, kMeterWidth, kMeterHeight, 0xFFFF);
    const int grey = CountColour(h.canvas(), 0, 0, kMeterWidth, kMeterHeight, 0xF7DE);
    EXPECT_GT(white, kMeterWidth * kMeterHeight * 9 / 10);
    EXPECT_EQ(grey, 0);
}

TEST(BQN5214NeedleGauge, TheLogoStandsWholeAboveTheDialAndTheLabelsOfEveryRange) {
    const ImageRecordHeader logo = ReadImageRecordHeader(g_BQN5214Logo);
    Harness alone;
    // The reference logo is blended over white at the same corner where the screen shows it, so
    // the two areas can be compared pixel by pixel.
    LcdFill565(0, 0, logo.width, logo.height, 0xFFFF);
    GfxImageAlpha565(0, 0, g_BQN5214Logo, 0xFFFF, 0, 1);
    const platform::Canvas logoAlone = alone.canvas();
    for (std::uint8_t range = 0; range < kMeterRangeCount; ++range) {
        SCOPED_TRACE(range);
        NeedleHarness h;
        g_MeterScale = range;
        h.at(1).snapshot().stopRun();
        h.run(BQN5214NeedleScreen);
        EXPECT_EQ(DifferingPixels(logoAlone, h.snapshots().at(0), 0, 0, logo.width, logo.height), 0);
    }
}

// 323 + 157 is 480, so the faces reach the panel's right edge.
constexpr int kFaceLeft = 323;
constexpr int kFaceWidth = 157;
constexpr int kFaceRows = 71;  // the face and its base row

struct GaugeCase {
    ChargerGauge gauge;
    std::uint32_t perAmpOrFourVolts;  // the reading of each numbered mark
};

const GaugeCase kGauges[] = {{ChargerGauge::kCurrent, 1000}, {ChargerGauge::kVoltage, 4000}};

TEST(BQN5214ChargerGauge, AtEachNumberedMarkTheTipEndsOnItsTick) {
    for (const GaugeCase& g : kGauges) {
        for (std::uint32_t mark = 0; mark <= 4; ++mark) {
            SCOPED_TRACE(mark);
            Harness h;
            charger::DrawGauge(g.gauge);
            // Marks lie 20 positions apart: voltage mark 3 is a reading of 12000 and gives
            // position 60, and mark 4 gives the top, 80.
            const std::uint16_t position = ChargerGaugePosition(g.gauge, mark * g.perAmpOrFourVolts);
            ASSERT_EQ(position, 20 * mark);
            const ChargerNeedleShape needle = ChargerNeedleShapeOf(g.gauge, position);
            const double length = std::hypot(needle.tipX - needle.footX, needle.tipY - needle.footY);
            // Points from foot to tip, so the search runs outwards, the opposite way to the dial
            // test above. No needle has been drawn, so the dark pixels found belong to the face.
            const double dx = (needle.tipX - needle.footX) / length;
            const double dy = (needle.tipY - needle.footY) / length;
            // The ticks start beyond the tips, where no needle reaches.
            ExpectOnATick(DarkestAcross(h.canvas(), needle.tipX, needle.tipY, dx, dy, 4, 8));
        }
    }
}

TEST(BQN5214ChargerGauge, AfterASweepEveryPixelOfTheFaceIsAsAFreshDrawLeavesIt) {
    for (const GaugeCase& g : kGauges) {
        const int top = ChargerGaugePlaceOf(g.gauge).top;
        // The bottom, the middle and the top of the scale, so the needle is also checked where it
        // stops part way back down.
        for (const std::uint16_t end : {std::uint16_t{0}, std::uint16_t{40}, std::uint16_t{80}}) {
            SCOPED_TRACE(end);
            Harness h;
            LcdFill565(kFaceLeft, 0, kFaceWidth, 264, 0xFFFF);
            charger::DrawGauge(g.gauge);
            // No needle stands on the newly drawn gauge, and kChargerGaugeNone says so to the
            // first move.
            std::uint16_t shown = kChargerGaugeNone;
            charger::MoveGaugeNeedle(g.gauge, shown, end);
            const platform::Canvas fresh = h.canvas();
            for (std::uint16_t p = 0; p <= kChargerGaugeTop; ++p) charger::MoveGaugeNeedle(g.gauge, shown, p);
            // Counts in a signed int: with end at 0 the loop finishes when p reaches -1, which an
            // unsigned counter never would.
            for (int p = kChargerGaugeTop; p >= end; --p) {
                charger::MoveGaugeNeedle(g.gauge, shown, static_cast<std::uint16_t>(p));
            }
            EXPECT_EQ(DifferingPixels(fresh, h.canvas(), kFaceLeft, top, kFaceWidth, kFaceRows), 0);
        }
    }
}

}  // namespace
