#include <gtest/gtest.h>

#include "lcd/colour.h"
#include "screens/6240/charger_gauges.h"
#include "tests/support/panel_fixture.h"

namespace {

using ChargerGaugeDrawing = testing_support::PanelFixture;

constexpr platform::COLORREF kRed = 0x0000FF;

// The rows of a gauge from its face's top to its base row, across the right panel.
bool SameGauge(const platform::Canvas& a, const platform::Canvas& b, int top) {
    for (int y = top; y <= top + 70; ++y) {
        for (int x = 323; x < 480; ++x) {
            if (a.getPixel(x, y) != b.getPixel(x, y)) {
                ADD_FAILURE() << "differs at (" << x << "," << y << ")";
                return false;
            }
        }
    }
    return true;
}

// Erasing paints the needle white, so the face must lie clear of every needle and whatever
// a needle crosses must be drawn again.
TEST_F(ChargerGaugeDrawing, ErasingTheNeedleAtAnyPositionLeavesTheGaugeAsItWasDrawn) {
    const std::pair<ChargerGauge, int> gauges[] = {{ChargerGauge::kCurrent, 30}, {ChargerGauge::kVoltage, 150}};
    for (const auto& [gauge, top] : gauges) {
        DrawChargerGauge(gauge);
        const platform::Canvas drawn = canvas;
        for (std::uint16_t position = 0; position <= kChargerGaugeTop; ++position) {
            SCOPED_TRACE(testing::Message() << "gauge at " << top << ", position " << position);
            DrawChargerNeedle(gauge, position);
            int red = 0;
            for (int y = top; y < top + 70; ++y) {
                for (int x = 323; x < 480; ++x) red += canvas.getPixel(x, y) == kRed ? 1 : 0;
            }
            EXPECT_GT(red, 20);
            EraseChargerNeedle(gauge, position);
            if (!SameGauge(canvas, drawn, top)) break;
        }
    }
}

}  // namespace
