/*
 * Checks how a tester function and its raw value become a short text, a unit and an overload flag.
 * Exact rows pin the edges between ranges, and a sweep over many values then checks that the text
 * never outgrows five characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "screens/drell/tester_text.h"

namespace {

using U = DrellTesterUnit;

struct Case {
    std::uint8_t function;
    std::int32_t value;
    const char* text;  // "" with overload
    U unit;
    bool overload;
};

// The range follows the rounded text, not the raw value: 999949 ohms still reads 999.9 kilo-ohms,
// but 999950 would round to 1000.0 and moves on to 1.0 mega-ohm. An overload has empty text with
// the flag set, and only voltage keeps its unit then. The unknown functions 0 and 9 give empty
// text without the flag.
const Case kCases[] = {
    {kDrellTesterVoltage, 5000, " 5.00", U::kVolt, false},
    {kDrellTesterVoltage, -5000, "-5.00", U::kVolt, false},
    {kDrellTesterVoltage, 9994, " 9.99", U::kVolt, false},
    // Rounding to "10.00" would outgrow the box: the coarser range takes it.
    {kDrellTesterVoltage, 9996, " 10.0", U::kVolt, false},
    {kDrellTesterVoltage, -9998, "-10.0", U::kVolt, false},
    {kDrellTesterVoltage, 12345, " 12.3", U::kVolt, false},
    {kDrellTesterVoltage, 99949, " 99.9", U::kVolt, false},
    {kDrellTesterVoltage, 99950, "", U::kVolt, true},
    {kDrellTesterVoltage, -100000, "", U::kVolt, true},
    {kDrellTesterResistance, 0, "   0", U::kOhm, false},
    {kDrellTesterResistance, 999, " 999", U::kOhm, false},
    {kDrellTesterResistance, 1000, " 1.0", U::kKiloOhm, false},
    {kDrellTesterResistance, 999949, "999.9", U::kKiloOhm, false},
    {kDrellTesterResistance, 999950, " 1.0", U::kMegaOhm, false},
    {kDrellTesterResistance, 2500000, " 2.5", U::kMegaOhm, false},
    {kDrellTesterResistance, 9999998, "10.0", U::kMegaOhm, false},
    {kDrellTesterResistance, 10000000, "", U::kNone, true},
    {kDrellTesterResistance, -1, "", U::kNone, true},
    {kDrellTesterContinuity, 12, "  12", U::kOhm, false},
    {kDrellTesterContinuity, 1000, "", U::kNone, true},
    {kDrellTesterDiode, 650, "0.650", U::kVolt, false},
    {kDrellTesterDiode, 2999, "2.999", U::kVolt, false},
    {kDrellTesterDiode, 3000, "", U::kNone, true},
    {0, 1234, "", U::kNone, false},
    {9, 1234, "", U::kNone, false},
};

TEST(DrellTesterText, EachFunctionPicksTheRangeItsRoundedTextFits) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.function) + " " + std::to_string(c.value));
        const DrellTesterText t = DrellTesterTextOf(c.function, c.value);
        EXPECT_STREQ(t.text, c.text);
        EXPECT_EQ(t.unit, c.unit);
        EXPECT_EQ(t.overload, c.overload);
    }
}

TEST(DrellTesterText, EveryReadingFitsItsBox) {
    for (std::uint8_t f = 1; f <= 4; ++f) {
        // A step of 997 instead of 1000 keeps the low digits changing, so rounding is met at many
        // places. The span takes in negative values and overloads.
        for (std::int64_t v = -200000; v <= 20000000; v += 997) {
            EXPECT_LE(std::string(DrellTesterTextOf(f, static_cast<std::int32_t>(v)).text).size(), 5u);
        }
    }
}

}  // namespace
