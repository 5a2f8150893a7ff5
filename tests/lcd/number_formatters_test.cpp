#include "lcd/number_formatters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace {

using Formatter = std::function<int(char*, std::size_t)>;

struct FormatCase {
    const char* name;
    Formatter format;
    const char* text;
    int unit;  // what FormatMicroAmps returns; 0 for the others
};

Formatter milli3(std::uint32_t v, const char* s) {
    return [=](char* b, std::size_t n) { FormatMilli3(b, n, v, s); return 0; };
}
Formatter milli3Short(std::uint32_t v, const char* s) {
    return [=](char* b, std::size_t n) { FormatMilli3Short(b, n, v, s); return 0; };
}
Formatter milli4(std::uint32_t v, const char* s) {
    return [=](char* b, std::size_t n) { FormatMilli4(b, n, v, s); return 0; };
}
Formatter tenThousandths5(std::uint32_t v, const char* s) {
    return [=](char* b, std::size_t n) { FormatTenThousandths5(b, n, v, s); return 0; };
}
Formatter microAmps(std::uint32_t v, bool whole) {
    return [=](char* b, std::size_t n) { return FormatMicroAmps(b, n, v, whole); };
}
Formatter hms(std::uint32_t seconds) {
    return [=](char* b, std::size_t n) { FormatHms(b, n, seconds); return 0; };
}

const FormatCase kCases[] = {
    {"Milli3 volts with suffix", milli3(5000, "V"), "5.00V", 0},
    {"Milli3 one decimal from 10", milli3(12345, nullptr), "12.3", 0},
    {"Milli3 no decimals from 100", milli3(123456, nullptr), "123", 0},
    {"Milli3 rounds up to 1.00", milli3(999, nullptr), "1.00", 0},
    {"Milli4 three decimals", milli4(9999, nullptr), "9.999", 0},
    {"Milli4 two decimals from 10", milli4(10000, nullptr), "10.00", 0},
    {"Milli4 one decimal from 100", milli4(100000, "A"), "100.0A", 0},
    {"Milli3Short float quotient below 10", milli3Short(9999, nullptr), "10.0", 0},
    {"Milli3Short padded whole", milli3Short(12345, "V"), " 12V", 0},
    {"TenThousandths5 four decimals", tenThousandths5(12345, nullptr), "1.2345", 0},
    {"TenThousandths5 three decimals", tenThousandths5(150000, nullptr), "15.000", 0},
    {"TenThousandths5 two decimals", tenThousandths5(1000000, nullptr), "100.00", 0},
    {"TenThousandths5 one decimal", tenThousandths5(12345678, "mA"), "1234.6mA", 0},
    {"MicroAmps whole", microAmps(999, true), "999", kUnitMicroAmps},
    {"MicroAmps whole padded", microAmps(7, true), "  7", kUnitMicroAmps},
    {"MicroAmps small as mA", microAmps(999, false), "0.999", kUnitMilliAmps},
    {"MicroAmps mA three decimals", microAmps(1500, true), "1.500", kUnitMilliAmps},
    {"MicroAmps mA two decimals", microAmps(25000, false), "25.00", kUnitMilliAmps},
    {"MicroAmps A four decimals", microAmps(2500000, false), "2.5000", kUnitAmps},
    {"MicroAmps A three decimals", microAmps(12000000, false), "12.000", kUnitAmps},
    {"Hms padded hours", hms(3725), " 1:02:05", 0},
    {"Hms hours limited to 99", hms(400000), "99:06:40", 0},
    {"Hms zero", hms(0), " 0:00:00", 0},
};

TEST(NumberFormatters, ExamplesGiveTheirTexts) {
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(c.name);
        char buffer[32];
        EXPECT_EQ(c.format(buffer, sizeof buffer), c.unit);
        EXPECT_STREQ(buffer, c.text);
    }
}

// Every buffer size from 0 up: the text is cut to size - 1 characters and nothing past the
// buffer is touched.
TEST(NumberFormatters, SmallBuffersAreTruncatedWithinTheirSize) {
    constexpr char kSentinel = '#';
    for (const FormatCase& c : kCases) {
        const std::string full = c.text;
        for (std::size_t size = 0; size <= full.size() + 1; ++size) {
            SCOPED_TRACE(std::string(c.name) + ", size " + std::to_string(size));
            std::array<char, 40> buffer;
            buffer.fill(kSentinel);
            c.format(buffer.data(), size);
            for (std::size_t k = size; k < buffer.size(); ++k) {
                ASSERT_EQ(buffer[k], kSentinel);
            }
            if (size > 0) {
                EXPECT_EQ(std::string(buffer.data()), full.substr(0, size - 1));
            }
        }
    }
}

}  // namespace
