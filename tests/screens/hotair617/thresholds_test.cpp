// Each comparison that decides what a main screen draws, below, at and above its edge: the
// walks draw both frames by the same rule, so only these catch a `<` turned `<=`.
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/hotair617/main_readouts.h"
#include "screens/hotair617/standard_screen.h"

namespace {

// A reading is hot only if it has at least three digits and lies more than 20 above the set point:
// 371 against 350 is hot, 370 is not, and 99 against 50 fails on its digits although it is 49
// above.
TEST(HotAir617ThresholdTest, MeasuredDigitsTurnWarmMoreThanTwentyAboveTheSetPointFromThreeDigits) {
    struct Case {
        std::int32_t temperature;
        std::int32_t setTemp;
        bool hot;
    };
    // The last row pair uses the ends of the 32-bit range, where set point + 20, or temperature -
    // set point, would overflow if computed in 32 bits.
    const Case cases[] = {
        {369, 350, false}, {370, 350, false}, {371, 350, true},  // the margin of 20
        {99, 50, false},   {100, 50, true},   {101, 50, true},   // three digits
        {99, 78, false},   {100, 79, true},   {100, 80, false},  // both edges at once
        {999, 0x7FFFFFFF, false}, {100, -0x7FFFFFFF - 1, true},  // set points no sum may wrap
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HotAir617TempIsHot(c.temperature, c.setTemp), c.hot) << c.temperature << " against " << c.setTemp;
    }
}

// Values from -99 to 500 are printed with their unit, and one step outside, at 501 or -100, dashes
// replace the number.
TEST(HotAir617ThresholdTest, SetTemperatureShowsDashesPastItsField) {
    struct Case {
        std::int32_t setTemp;
        const char* text;
    };
    const Case cases[] = {{499, "499C"}, {500, "500C"}, {501, "---"},
                          {-98, "-98C"}, {-99, "-99C"}, {-100, "---"}};
    for (const Case& c : cases) {
        g_HotAirSetTemp = c.setTemp;
        EXPECT_STREQ(HotAir617SetTempString().text, c.text) << c.setTemp;
    }
}

TEST(HotAir617ThresholdTest, HeaterPowerTextAtItsEdges) {
    struct Case {
        std::int16_t level;
        std::int16_t volts;
        const char* text;
    };
    // Level times volts decides: 7 gives dashes and 8 a number; 7499 still leaves room for the
    // unit, while 7500 needs all four characters for its digits.
    const Case cases[] = {
        {1, 7, "----"}, {1, 8, " 10W"}, {2, 4, " 20W"},            // 700, 800 below and above 750
        {7499, 1, "999W"}, {75, 100, "1000"}, {7501, 1, "1000"},  // 749900, 750000, 750100
    };
    for (const Case& c : cases) {
        g_HotAirHeatLevel = static_cast<std::uint16_t>(c.level);
        g_HotAirAcVoltage = static_cast<std::uint16_t>(c.volts);
        EXPECT_STREQ(HotAir617HeaterPowerText().text, c.text) << c.level << " x " << c.volts;
    }
}

// Both tests are strict: 100 degrees or a fan level of 0 keeps the flames still. 0xFFFF must count
// as unsigned, since as a signed 16-bit value it would be -1 and fall below the edge.
TEST(HotAir617ThresholdTest, FlamesFlickerAboveOneHundredWhileTheFanBlows) {
    struct Case {
        std::uint16_t temperature;
        std::uint16_t fanLevel;
        bool flicker;
    };
    const Case cases[] = {{99, 50, false}, {100, 50, false}, {101, 50, true},
                          {101, 0, false}, {101, 1, true},   {0xFFFF, 1, true}};
    for (const Case& c : cases) {
        g_HotAirTemp = c.temperature;
        g_HotAirFanLevel = c.fanLevel;
        EXPECT_EQ(HotAir617FlamesFlicker(), c.flicker) << c.temperature << " at fan level " << c.fanLevel;
    }
}

}  // namespace
