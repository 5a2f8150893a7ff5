/*
 * Checks the geometry of the charger's two needle gauges without drawing anything. A reading is
 * first turned into a position from 0 to 81, and the position then gives the needle's shape and
 * end points. The current and voltage gauges share one shape, with the voltage gauge 120 rows
 * lower. The centre, the base row and the needle's overlap with the centre are checked against the
 * same coordinates.
 */
#include "screens/common/charger_gauge_shape.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ChargerGaugeShape, EachPositionHasItsNeedle) {
    using Kind = ChargerNeedleKind;
    const struct {
        ChargerGauge gauge;
        std::uint16_t position;
        // Positions 41 to 80 mirror 39 to 0 about column 400: position 60 takes row 20, so the tip
        // at 368 becomes 800 - 368 = 432 and the foot at 383 becomes 417. Position 40 is upright
        // and has its own kind, and 81 lies outside the mirror with its own points. From 82 there
        // is no needle.
        ChargerNeedleShape shape;
    } cases[] = {
        {ChargerGauge::kCurrent, 0, {Kind::kLine, 339, 80, 358, 99}},
        {ChargerGauge::kVoltage, 0, {Kind::kLine, 339, 200, 358, 219}},
        {ChargerGauge::kCurrent, 20, {Kind::kLine, 368, 62, 383, 99}},
        {ChargerGauge::kCurrent, 39, {Kind::kLine, 399, 55, 399, 99}},
        {ChargerGauge::kCurrent, 40, {Kind::kColumns, 400, 55, 400, 99}},
        {ChargerGauge::kVoltage, 40, {Kind::kColumns, 400, 175, 400, 219}},
        {ChargerGauge::kCurrent, 41, {Kind::kLine, 401, 55, 401, 99}},   // row 39 mirrored
        {ChargerGauge::kCurrent, 60, {Kind::kLine, 432, 62, 417, 99}},   // row 20 mirrored
        {ChargerGauge::kCurrent, 80, {Kind::kLine, 461, 80, 442, 99}},   // row 0 mirrored
        {ChargerGauge::kCurrent, 81, {Kind::kLine, 464, 81, 446, 99}},
        {ChargerGauge::kVoltage, 81, {Kind::kLine, 464, 201, 446, 219}},
        {ChargerGauge::kCurrent, 82, {Kind::kNone, 0, 0, 0, 0}},
        {ChargerGauge::kVoltage, kChargerGaugeNone, {Kind::kNone, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const ChargerNeedleShape shape = ChargerNeedleShapeOf(c.gauge, c.position);
        const auto gauge = static_cast<int>(c.gauge);
        EXPECT_EQ(shape.kind, c.shape.kind) << "gauge " << gauge << " position " << c.position;
        EXPECT_EQ(shape.tipX, c.shape.tipX) << "gauge " << gauge << " position " << c.position;
        EXPECT_EQ(shape.tipY, c.shape.tipY) << "gauge " << gauge << " position " << c.position;
        EXPECT_EQ(shape.footX, c.shape.footX) << "gauge " << gauge << " position " << c.position;
        EXPECT_EQ(shape.footY, c.shape.footY) << "gauge " << gauge << " position " << c.position;
    }
}

TEST(ChargerGaugeShape, ReadingsMapToPositionsUpToTheTop) {
    const struct {
        ChargerGauge gauge;
        // One position is 50 units of current or 200 of voltage, rounded down: 4049 / 50 gives 80
        // and 5000 / 200 gives 25. Larger results are held at 81, so 4100 / 50 = 82 still shows a
        // needle, as does the largest 32-bit reading.
        std::uint32_t reading;
        std::uint16_t position;
    } cases[] = {
        {ChargerGauge::kCurrent, 49, 0},
        {ChargerGauge::kCurrent, 50, 1},
        {ChargerGauge::kCurrent, 4049, 80},
        {ChargerGauge::kCurrent, 4100, 81},
        {ChargerGauge::kVoltage, 199, 0},
        {ChargerGauge::kVoltage, 5000, 25},
        {ChargerGauge::kVoltage, std::numeric_limits<std::uint32_t>::max(), 81},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChargerGaugePosition(c.gauge, c.reading), c.position) << "reading " << c.reading;
    }
}

TEST(ChargerGaugeShape, CentreAndBaseRowLieUnderTheFeet) {
    EXPECT_FALSE(ChargerNeedleCrossesCentre(29));
    // The needle touches the centre from position 30 to 50, both included, ten on either side of
    // the upright one. The no-needle value must not count as a crossing.
    EXPECT_TRUE(ChargerNeedleCrossesCentre(30));
    EXPECT_TRUE(ChargerNeedleCrossesCentre(50));
    EXPECT_FALSE(ChargerNeedleCrossesCentre(51));
    EXPECT_FALSE(ChargerNeedleCrossesCentre(kChargerGaugeNone));

    EXPECT_EQ(ChargerGaugeCentreOf(ChargerGauge::kCurrent).x, 394);
    EXPECT_EQ(ChargerGaugeCentreOf(ChargerGauge::kCurrent).y, 80);
    EXPECT_EQ(ChargerGaugeCentreOf(ChargerGauge::kVoltage).y, 200);
    // The base row lies just below the needle feet, which end at rows 99 and 219.
    EXPECT_EQ(ChargerGaugeBaseRowY(ChargerGauge::kCurrent), 100);
    EXPECT_EQ(ChargerGaugeBaseRowY(ChargerGauge::kVoltage), 220);
    EXPECT_EQ(ChargerGaugeBaseLevel(0), 0);
    EXPECT_EQ(ChargerGaugeBaseLevel(kChargerGaugeBaseHalfWidth), 231);
}

}  // namespace
