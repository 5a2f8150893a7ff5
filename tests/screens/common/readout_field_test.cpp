/*
 * Checks how FormatReadout turns a count of thousandths into a short text: how many decimals it
 * keeps, how it rounds, and where it stops at the largest number its format can show.
 */
#include "screens/common/readout_field.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ReadoutField, ATextKeepsToTheDigitsOfItsFormat) {
    // Decimals give way as the whole part grows: 12345 is 12.345 and shows as 12.35. Rounding can
    // add a digit, so 99996 becomes 100.0 and not 100.00. Values too large stay at 9999 or 999,
    // and a null unit adds nothing.
    const struct {
        std::uint32_t value;
        ReadoutFormat format;
        const char* unit;
        const char* text;
    } cases[] = {
        {1234, ReadoutFormat::kMilli4, "W", "1.234W"},
        {12345, ReadoutFormat::kMilli4, "W", "12.35W"},
        {123456, ReadoutFormat::kMilli4, "W", "123.5W"},
        {99996, ReadoutFormat::kMilli4, "W", "100.0W"},
        {1490200, ReadoutFormat::kMilli4, "W", "1490W"},
        {1234000, ReadoutFormat::kMilli4, "W", "1234W"},
        {9999400, ReadoutFormat::kMilli4, "W", "9999W"},
        {12345678, ReadoutFormat::kMilli4, "W", "9999W"},
        {0xFFFFFFFEu, ReadoutFormat::kMilli4, "W", "9999W"},
        {0xFFFFFFFF, ReadoutFormat::kMilli4, "A", "9999A"},
        {999499, ReadoutFormat::kMilli3, "V", "999V"},
        {1000000, ReadoutFormat::kMilli3, nullptr, "999"},
        {0xFFFFFFFF, ReadoutFormat::kMilli3, "A", "999A"},
        {0xFFFF, ReadoutFormat::kMilli3, "V", "65.5V"},
    };
    for (const auto& c : cases) {
        char text[kReadoutTextSize];
        FormatReadout(text, sizeof text, c.value, c.format, c.unit);
        EXPECT_STREQ(text, c.text) << c.value;
    }
}

}  // namespace
