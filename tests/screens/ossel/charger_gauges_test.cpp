#include "screens/ossel/charger_gauges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lcd/panel.h"
#include "tests/support/panel_fixture.h"

namespace {

class OsselChargerGauges : public testing_support::PanelFixture {};

bool SamePixels(const platform::Canvas& a, const platform::Canvas& b) {
    const auto n = static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height());
    return std::equal(a.data(), a.data() + n, b.data());
}

TEST_F(OsselChargerGauges, EraseRestoresTheFaceAtEveryPosition) {
    for (const ChargerGauge gauge : {ChargerGauge::kCurrent, ChargerGauge::kVoltage}) {
        LcdFill565(323, 0, 157, 264, 0xFFFF);
        ossel::DrawChargerGaugeFace(gauge);
        const platform::Canvas face = canvas;
        for (std::uint16_t p = 0; p <= kChargerGaugeTop; ++p) {
            ossel::DrawChargerNeedle(gauge, p);
            ASSERT_FALSE(SamePixels(canvas, face)) << p;
            ossel::EraseChargerNeedle(gauge, p);
            ASSERT_TRUE(SamePixels(canvas, face)) << p;
        }
        ossel::DrawChargerNeedle(gauge, kChargerGaugeNone);
        EXPECT_TRUE(SamePixels(canvas, face)) << "no needle at the entry position";
    }
}

// Ink of the face at a pixel: how far its green falls below white.
int Ink(const platform::Canvas& c, int x, int y) { return 0xFC - static_cast<int>((c.getPixel(x, y) >> 8) & 0xFC); }

// What of the face lies on the line of a needle, beyond its tip.
struct TickOnLine {
    double start = 99;  // px from the tip to the first ink within 1.5 px of the line
    int ink = 0;        // summed 6 to 9 px beyond the tip and within 5 px of the line, where
                        // neither the scale line nor a short tick reaches
    double across = 0;  // that ink's centre, px across the line
};

TickOnLine TickOnLineOf(const platform::Canvas& face, const ChargerNeedleShape& needle, int top) {
    // The middle needle's two columns centre on the right edge of the first.
    const double tipX = needle.tipX + (needle.kind == ChargerNeedleKind::kColumns ? 0.5 : 0.0);
    const double dx = needle.tipX - needle.footX;
    const double dy = needle.tipY - needle.footY;
    const double length = std::hypot(dx, dy);
    TickOnLine tick;
    double moment = 0;
    for (int y = top; y < top + 50; ++y) {
        for (int x = 323; x < 479; ++x) {
            const int ink = Ink(face, x, y);
            const double along = ((x - tipX) * dx + (y - needle.tipY) * dy) / length;
            const double across = ((y - needle.tipY) * dx - (x - tipX) * dy) / length;
            if (ink > 0 && along > 0 && std::fabs(across) <= 1.5) tick.start = std::min(tick.start, along);
            if (along >= 6 && along <= 9 && std::fabs(across) <= 5) {
                tick.ink += ink;
                moment += ink * across;
            }
        }
    }
    if (tick.ink > 0) tick.across = moment / tick.ink;
    return tick;
}

TEST_F(OsselChargerGauges, EachNeedleAtAWholeStepEndsOnItsLongTick) {
    const struct {
        ChargerGauge gauge;
        std::uint32_t reading;
    } steps[] = {
        {ChargerGauge::kCurrent, 0},    {ChargerGauge::kCurrent, 1000}, {ChargerGauge::kCurrent, 2000},
        {ChargerGauge::kCurrent, 3000}, {ChargerGauge::kCurrent, 4000}, {ChargerGauge::kVoltage, 0},
        {ChargerGauge::kVoltage, 8000}, {ChargerGauge::kVoltage, 16000},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << (step.gauge == ChargerGauge::kCurrent ? "mA " : "mV ") << step.reading);
        LcdFill565(323, 0, 157, 264, 0xFFFF);
        ossel::DrawChargerGaugeFace(step.gauge);
        const ChargerNeedleShape needle =
            ChargerNeedleShapeOf(step.gauge, ChargerGaugePosition(step.gauge, step.reading));
        const TickOnLine tick = TickOnLineOf(canvas, needle, ChargerGaugePlaceOf(step.gauge).top);
        EXPECT_LE(tick.start, 2.0) << "the tick begins this far beyond the tip";
        EXPECT_GE(tick.ink, 4 * 0xFC) << "no long tick on the needle's line";
        EXPECT_LE(std::fabs(tick.across), 2.0) << "the long tick stands this far beside the needle";
    }
}

TEST_F(OsselChargerGauges, ReadingsToPositions) {
    EXPECT_EQ(ChargerGaugePosition(ChargerGauge::kCurrent, 4000), 80);
    EXPECT_EQ(ChargerGaugePosition(ChargerGauge::kCurrent, 4100), kChargerGaugeTop);
    EXPECT_EQ(ChargerGaugePosition(ChargerGauge::kVoltage, 8000), 40);
}

}  // namespace
