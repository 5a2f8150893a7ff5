#include "screens/ossel/charger_gauges.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST_F(OsselChargerGauges, ReadingsToPositions) {
    EXPECT_EQ(ChargerGaugePosition(ChargerGauge::kCurrent, 4000), 80);
    EXPECT_EQ(ChargerGaugePosition(ChargerGauge::kCurrent, 4100), kChargerGaugeTop);
    EXPECT_EQ(ChargerGaugePosition(ChargerGauge::kVoltage, 8000), 40);
}

}  // namespace
