// The readouts of the three main screens: what each value draws and where.
#include <gtest/gtest.h>

#include <string>

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/hotair617/curve_screen.h"
#include "screens/hotair617/main_readouts.h"
#include "screens/hotair617/power_air_gauge.h"
#include "screens/hotair617/simple_screen.h"
#include "screens/hotair617/standard_screen.h"
#include "tests/support/colour_search.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::kTick500ms;
using testing_support::ScreenHarness;
using testing_support::ShowsColourIn;

constexpr auto kWhite = Rgb565ToColorref(0xFFFF);
constexpr auto kHot = Rgb565ToColorref(0xFEFB);

class HotAir617MainScreensTest : public ::testing::Test {
protected:
    // The readings are shared by the whole test binary, so each test here begins with a reset.
    // Tests without this fixture have to do it themselves.
    void SetUp() override { g_Readings.reset(); }
    ScreenHarness h_{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
};

TEST_F(HotAir617MainScreensTest, TwoDigitTemperaturesClearTheAreaAndHotOnesDrawWarm) {
    h_.at(1).then([] {
        g_HotAirSetTemp = 80;
        g_HotAirTemp = 95;
    }).ticks(kTick500ms);
    // The snapshot comes before the change, so it shows 95, which is 15 above the set 80 and still
    // white. The 105 is seen in pass 3.
    h_.at(2).snapshot().then([] { g_HotAirTemp = 105; }).ticks(kTick500ms);
    h_.at(3).snapshot().stopRun();
    h_.run(HotAir617StandardScreen);
    const auto& at95 = h_.snapshots()[0];
    const auto& at105 = h_.snapshots()[1];
    // "95C" from x 162: the first 26 columns stay black.
    EXPECT_FALSE(ShowsColourIn(at95, 136, 128, 26, 59, kWhite));
    // The area is 208 px wide, four cells of 52. "95C" takes three cells, 156 px, and is centred,
    // which leaves 26 px free on either side.
    EXPECT_TRUE(ShowsColourIn(at95, 162, 128, 52, 59, kWhite));
    // 105 is more than 20 above the set 80: warm digits from x 136.
    EXPECT_TRUE(ShowsColourIn(at105, 136, 128, 52, 59, kHot));
    // "105C" fills all four cells, so any white left in the area would be a remnant of "95C".
    EXPECT_FALSE(ShowsColourIn(at105, 136, 128, 208, 59, kWhite));
}

TEST_F(HotAir617MainScreensTest, ASensorFaultShowsTheWarningSignInsteadOfDigits) {
    h_.at(1).then([] {
        g_HotAirTemp = 300;
        g_HotAirSensorFault = 1;
    }).ticks(kTick500ms);
    h_.at(2).snapshot().stopRun();
    h_.run(HotAir617StandardScreen);
    // Yellow 0xFFE0 at full alpha, as the icon blitter mixes it.
    EXPECT_TRUE(ShowsColourIn(h_.snapshots()[0], 136, 128, 64, 40, Rgb565ToColorref(0xF7C0)));
    // The fault wins over the reading: with 300 degrees set, no white digit may appear in the
    // whole digit area.
    EXPECT_FALSE(ShowsColourIn(h_.snapshots()[0], 136, 128, 208, 59, kWhite));
}

TEST(HotAir617DialTest, DotZeroNeverLightsAndFiveHundredLightsTheRest) {
    struct Case {
        std::int32_t dot;
        std::int32_t temperature;
        bool lit;
    };
    // Each dot stands for ten degrees, so dot 25 lights at 250 and dot 26 is still dark at 259.
    // Values above 500 keep the last dot lit.
    const Case cases[] = {{0, 500, false}, {1, 9, false},   {1, 10, true},   {25, 250, true},
                          {26, 259, false}, {50, 499, false}, {50, 500, true}, {50, 900, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(HotAir617DialDotLit(c.dot, c.temperature), c.lit) << c.dot << " at " << c.temperature;
    }
}

TEST(HotAir617HeaterTest, PowerTextFollowsLevelTimesMainsInSixtyFourBits) {
    struct Case {
        std::int16_t level;
        std::int16_t volts;
        const char* text;
    };
    // Level x volts x 100 / 750 decides which text appears, and the watts shown are ten times the
    // level. For 15 at 230 V the quotient is 460, so "150W" is shown. For 33 at 230 V it is 1012,
    // which counts as full power and shows "1000". Below 1, and for a negative product, dashes
    // appear.
    const Case cases[] = {
        {0, 230, "----"},
        {1, 7, "----"},  // 700 / 750 is below 1
        {15, 230, "150W"},
        {32, 234, "320W"},  // 748800 stays below full power
        {33, 230, "1000"},
        {32767, 32767, "1000"},  // would wrap in 32 bits
        {-1, 230, "----"},
        {120, 50, "999W"},    // 1200 W on a low mains keeps to the field
        {-10, -100, "-99W"},  // both readings faulty
    };
    for (const Case& c : cases) {
        // The readings are stored unsigned, so -10 goes in as 65526. The expected "-99W" holds
        // only if the text reads them back as signed.
        g_HotAirHeatLevel = static_cast<std::uint16_t>(c.level);
        g_HotAirAcVoltage = static_cast<std::uint16_t>(c.volts);
        EXPECT_STREQ(HotAir617HeaterPowerText().text, c.text) << c.level << " x " << c.volts;
    }
}

TEST(HotAir617GaugeTest, SegmentZeroLightsForAnyValueAndEachTenthLightsOneMore) {
    EXPECT_FALSE(HotAir617GaugeSegmentLit(0, 0));
    EXPECT_TRUE(HotAir617GaugeSegmentLit(0, 1));
    EXPECT_FALSE(HotAir617GaugeSegmentLit(1, 9));
    // Segment n above 0 needs n tenths, hence 9 leaves segment 1 dark and 10 lights it. Segment 0
    // is the exception and lights from 1 on, so that a small value is still visible.
    EXPECT_TRUE(HotAir617GaugeSegmentLit(1, 10));
    EXPECT_TRUE(HotAir617GaugeSegmentLit(10, 100));
    EXPECT_TRUE(HotAir617GaugeSegmentLit(10, 160));
    EXPECT_FALSE(HotAir617GaugeSegmentLit(0, -5));
    EXPECT_FALSE(HotAir617GaugeSegmentLit(1, -5));
}

TEST(HotAir617ReadoutsTest, SetTemperatureAboveFiveHundredShowsDashes) {
    g_HotAirSetTemp = 500;
    EXPECT_STREQ(HotAir617SetTempString().text, "500C");
    g_HotAirSetTemp = 501;
    EXPECT_STREQ(HotAir617SetTempString().text, "---");
}

TEST(HotAir617ReadoutsTest, AirOutsideItsRangeIsShownAsFifty) {
    g_HotAirSetAir = 101;
    EXPECT_EQ(HotAir617ShownAir(), 50);
    g_HotAirSetAir = -1;
    // Too low gives the same 50 as too high, while 0 is a valid setting and is shown as it is.
    EXPECT_EQ(HotAir617ShownAir(), 50);
    g_HotAirSetAir = 0;
    EXPECT_EQ(HotAir617ShownAir(), 0);
}

TEST(HotAir617ReadoutsTest, AirSpeedKeepsFourCharactersRoundedFirst) {
    struct Case {
        std::uint16_t speed;  // 1/125 m/s
        const char* text;
    };
    // The decimals depend on the rounded value. 12493 / 125 is 99.944 and gives "99.9", but 12494
    // / 125 is 99.952, which would round to "100.0", five characters, and is therefore shown as "
    // 100". From there on whole numbers are used: 100.496 gives 100 and 100.504 gives 101.
    const Case cases[] = {{0, "0.00"},     {1, "0.01"},     {1249, "9.99"},  {1250, "10.0"},   {12493, "99.9"},
                          {12494, " 100"}, {12562, " 100"}, {12563, " 101"}, {0xFFFF, " 524"}};
    for (const Case& c : cases) EXPECT_STREQ(HotAir617AirSpeedString(c.speed).text, c.text) << c.speed;
}

TEST(HotAir617ReadoutsTest, ThreeCharacterFieldsHoldTheNearestValueThatFits) {
    struct Case {
        std::int64_t value;
        std::int32_t shown;
    };
    // The minus sign takes one of the three characters, so the range is -99 to 999.
    const Case cases[] = {{0, 0},     {999, 999}, {1000, 999},          {0xFFFF, 999},
                          {-99, -99}, {-100, -99}, {-0x80000000LL, -99}};
    for (const Case& c : cases) EXPECT_EQ(HotAir617ThreeDigits(c.value), c.shown) << c.value;
}

TEST(HotAir617SimpleTest, MainsAndAirSpeedLineEndsInsideThePanel) {
    ScreenHarness h{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
    g_Readings.reset();
    g_HotAirAcVoltage = 230;
    g_HotAirFanSpeed = 12493;  // 99.9 m/s, the widest speed
    h.at(1).ticks(kTick500ms);
    h.at(2).snapshot().stopRun();
    h.run(HotAir617SimpleScreen);
    // Looks at the last 10 columns of the 480 px panel, which have to stay free of white beside
    // the line.
    EXPECT_FALSE(ShowsColourIn(h.snapshots()[0], 470, 252, 10, 16, kWhite));
}

TEST(HotAir617SimpleTest, AirNineStandsWhereTwoDigitsStart) {
    struct Case {
        std::int32_t air;
        std::uint16_t x;
    };
    // The steps come one value early: 9 already stands at the place of 10 to 98, and 99 at the
    // place of 100.
    const Case cases[] = {{0, 84}, {8, 84}, {9, 52}, {98, 52}, {99, 36}, {100, 36}};
    for (const Case& c : cases) EXPECT_EQ(HotAir617SimpleAirX(c.air), c.x) << c.air;
}

TEST(HotAir617CurveTest, RowsSpanFiveHundredFiftyDegreesAndAirZeroLightsOneBar) {
    // 550 degrees span 220 rows, so a degree is 0.4 of a row: 275 lies 110 rows above 248, at 138.
    // Hotter values stay on the top row, 28.
    EXPECT_EQ(HotAir617CurveRow(0), 248);
    EXPECT_EQ(HotAir617CurveRow(275), 138);
    EXPECT_EQ(HotAir617CurveRow(550), 28);
    EXPECT_EQ(HotAir617CurveRow(900), 28);
    EXPECT_TRUE(HotAir617AirBarLit(0, 0));
    EXPECT_FALSE(HotAir617AirBarLit(1, 0));
    // One bar stands for 2 % of air, so 50 % lights the bars up to 25 and leaves 26 dark. Bar 0 is
    // lit even at 0 %.
    EXPECT_TRUE(HotAir617AirBarLit(25, 50));
    EXPECT_FALSE(HotAir617AirBarLit(26, 50));
    EXPECT_TRUE(HotAir617AirBarLit(49, 100));
}

}  // namespace
