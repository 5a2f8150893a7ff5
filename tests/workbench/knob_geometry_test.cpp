#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "workbench/widgets/knob_geometry.h"

namespace {

constexpr double kCx = 50;
constexpr double kCy = 50;

// A point at `degrees` on a circle about the centre.
std::optional<std::uint32_t> At(const KnobGeometry& knob, double degrees, std::uint32_t current) {
    const double r = degrees * 3.14159265358979 / 180.0;
    return knob.ValueAt(kCx + 30 * std::cos(r), kCy - 30 * std::sin(r), kCx, kCy, current);
}

TEST(KnobGeometry, AnglesToValuesAlongTheArc) {
    const KnobGeometry knob{100, 300};
    const struct {
        double degrees;
        std::uint32_t current;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {240, 50, 0},              // the start
        {90, 50, 50},              // the top
        {-59.9, 50, 99},
        {-80, 50, 100},            // past the end
        {-80, 0, std::nullopt},    // from 0, past the end leaves 0
        {260, 50, 0},              // before the start
        {260, 100, std::nullopt},  // at the maximum, before the start leaves it
        {180, 50, 20},             // the left half
    };
    for (const auto& c : cases) EXPECT_EQ(At(knob, c.degrees, c.current), c.value) << c.degrees;
    EXPECT_EQ(knob.ValueAt(kCx, 10, kCx, kCy, 7), 50u) << "straight above the centre";
    EXPECT_DOUBLE_EQ(knob.AngleOf(0), 240.0);
    EXPECT_DOUBLE_EQ(knob.AngleOf(100), -60.0);
}

// A knob with no range or no arc cannot turn, and divides by nothing.
TEST(KnobGeometry, NoMaximumOrNoSweepTurnsNothing) {
    for (const KnobGeometry knob : {KnobGeometry{0, 300}, KnobGeometry{100, 0}, KnobGeometry{0, 0}}) {
        EXPECT_EQ(At(knob, 90, 0), std::nullopt);
        EXPECT_TRUE(std::isfinite(knob.AngleOf(5)));
        EXPECT_EQ(knob.ValueAt(kCx, kCy, kCx, kCy, 0), std::nullopt);
    }
}

TEST(KnobGeometry, AClickBesideTheDotStepsATenth) {
    const KnobGeometry knob{100, 300};
    // Dot at the top (value 50), client 100 wide: right of the middle and below the dot raises.
    EXPECT_EQ(knob.ClickStep(80, 60, 50, 20, 100, 2, 50), 60u);
    EXPECT_EQ(knob.ClickStep(80, 60, 50, 20, 100, 2, 95), 100u);
    EXPECT_EQ(knob.ClickStep(80, 60, 50, 20, 100, 2, 100), std::nullopt);
    EXPECT_EQ(knob.ClickStep(20, 60, 50, 20, 100, 2, 50), 40u) << "left and below lowers";
    EXPECT_EQ(knob.ClickStep(20, 60, 50, 20, 100, 2, 5), 0u);
    EXPECT_EQ(knob.ClickStep(51, 21, 50, 20, 100, 2, 50), std::nullopt) << "on the dot";
}

}  // namespace
