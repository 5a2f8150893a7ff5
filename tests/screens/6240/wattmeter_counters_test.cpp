/*
 * Checks the functions that turn raw counters and clock values into the texts of the wattmeter.
 * Counters arrive as second-based totals and are divided by 3600 for display; a result that needs
 * more than five digits is replaced by a fixed overflow text. The functions share no state, so the
 * cases are independent of each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "screens/6240/wattmeter_counters.h"

namespace {

using supply6240::CounterText;

constexpr std::uint32_t kMostU32 = std::numeric_limits<std::uint32_t>::max();

enum class Counter { kRunTime, kCharge, kEnergy };

// Brings the three functions under one signature and copies the characters into a string before
// the returned temporary is gone, so the comparison is by content.
std::string TextOf(Counter counter, std::uint32_t value) {
    switch (counter) {
        case Counter::kRunTime: return supply6240::RunTimeText(value).data();
        case Counter::kCharge: return supply6240::ChargeText(value).data();
        case Counter::kEnergy: break;
    }
    return supply6240::EnergyText(value).data();
}

// 400000 s is 111 h (399600 s) plus 400 s, hence 111:06:40. The limit is the same for all three
// counters: 359999999 / 3600 is 99999, and one more gives 100000, a sixth digit.
TEST(Supply6240WattMeterCounters, TextsFromZeroToTheLargestCounterAndTheirOverflow) {
    struct Case {
        Counter counter;
        std::uint32_t value;
        const char* text;
    };
    const Case cases[] = {
        {Counter::kRunTime, 0, " 0:00:00"},
        {Counter::kRunTime, 3661, " 1:01:01"},
        {Counter::kRunTime, 400000, "111:06:40"},  // hours are not capped
        {Counter::kRunTime, 99999u * 3600 + 3599, "99999:59:59"},
        {Counter::kRunTime, 100000u * 3600, "HHHHHH"},
        {Counter::kRunTime, kMostU32, "HHHHHH"},
        {Counter::kCharge, 0, "   0mAH"},
        {Counter::kCharge, 3599, "   0mAH"},  // whole hours only
        {Counter::kCharge, 7200, "   2mAH"},
        {Counter::kCharge, 36000000, "10000mAH"},
        {Counter::kCharge, 359999999, "99999mAH"},
        {Counter::kCharge, 360000000, "HHHHHH"},
        {Counter::kCharge, kMostU32, "HHHHHH"},
        {Counter::kEnergy, 0, "   0mWH"},
        {Counter::kEnergy, 12345u * 3600, "12345mWH"},
        {Counter::kEnergy, 359999999, "99999mWH"},
        {Counter::kEnergy, 360000000, "HHHHHH"},
        {Counter::kEnergy, kMostU32, "HHHHHH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TextOf(c.counter, c.value), c.text);
    }
}

// The colon is there on odd seconds and a space on even ones, so 59 and 255 show it. Hours are
// padded with a space and minutes with a zero; 255 simply takes three digits and is not cut.
TEST(Supply6240WattMeterCounters, ClockColonBlinksWithTheSecondsAndWildValuesStayWhole) {
    struct Case {
        std::uint8_t hour;
        std::uint8_t minute;
        std::uint8_t second;
        const char* text;
    };
    const Case cases[] = {
        {9, 5, 1, " 9:05"},
        {9, 5, 2, " 9 05"},
        {23, 59, 59, "23:59"},
        {0, 0, 0, " 0 00"},
        {255, 255, 255, "255:255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::string(supply6240::ClockText(c.hour, c.minute, c.second).data()), c.text);
    }
}

}  // namespace
