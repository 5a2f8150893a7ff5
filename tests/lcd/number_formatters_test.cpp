/*
 * Runs tables of formatter calls and compares the exact text and the returned unit. Small factory
 * functions bind a value and its options into one callable type, so formatters with different
 * signatures can share the same loops. Two further tests sweep values around powers of ten to
 * bound the text length, and shrink the buffer to check where the text is cut.
 */
#include "lcd/number_formatters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace {

using Formatter = std::function<int(char*, std::size_t)>;

// The callable still takes the buffer and its size, so one case can run with ample room and again
// with a buffer that is too small.
struct FormatCase {
    const char* name;
    Formatter format;
    const char* text;
    int unit;  // what FormatMicroAmps returns; 0 for the others
};

// The lambda copies the suffix pointer, not its characters, so the suffix must outlive the
// callable; string literals do. The constant 0 fills in for a unit, as FormatMilli3 gives none to
// compare.
Formatter milli3(std::uint32_t v, const char* s) {
    return [=](char* b, std::size_t n) { FormatMilli3(b, n, v, s); return 0; };
}
Formatter milli3Short(std::uint32_t v, const char* s) {
    return [=](char* b, std::size_t n) { FormatMilli3Short(b, n, v, s); return 0; };
}
Formatter milli4(std::uint32_t v, const char* s) {
    return [=](char* b, std::size_t n) { FormatMilli4(b, n, v, s); return 0; };
}
Formatter milli4Clamped(std::uint32_t v, const char* s) {
    return [=](char* b, std::size_t n) { FormatMilli4Clamped(b, n, v, s); return 0; };
}
Formatter tenThousandths5(std::uint32_t v, const char* s) {
    return [=](char* b, std::size_t n) { FormatTenThousandths5(b, n, v, s); return 0; };
}
// Hands on the formatter's own return value, so for these cases the unit column is a real check.
// The flag shows below 1000: 999 gives "999" in microamps when it is true and "0.999" in milliamps
// when it is false.
Formatter microAmps(std::uint32_t v, bool whole) {
    return [=](char* b, std::size_t n) { return FormatMicroAmps(b, n, v, whole); };
}
Formatter hms(std::uint32_t seconds) {
    return [=](char* b, std::size_t n) { FormatHms(b, n, seconds); return 0; };
}

// Inputs are scaled integers: 12345 is 12.345 to FormatMilli3, which keeps three digits and gives
// "12.3", but 1.2345 to FormatTenThousandths5. For FormatHms, 400000 seconds are 111:06:40; the
// hours alone are limited, so minutes and seconds stay as they are. The truncation test below
// reuses these rows and relies on `text` being the complete output.
const FormatCase kCases[] = {
    {"Milli3 volts with suffix", milli3(5000, "V"), "5.00V", 0},
    {"Milli3 one decimal from 10", milli3(12345, nullptr), "12.3", 0},
    {"Milli3 no decimals from 100", milli3(123456, nullptr), "123", 0},
    {"Milli3 rounds up to 1.00", milli3(999, nullptr), "1.00", 0},
    {"Milli4 three decimals", milli4(9999, nullptr), "9.999", 0},
    {"Milli4 two decimals from 10", milli4(10000, nullptr), "10.00", 0},
    {"Milli4 one decimal from 100", milli4(100000, "A"), "100.0A", 0},
    {"Milli3Short one decimal below 10", milli3Short(9949, nullptr), "9.9", 0},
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
    {"Milli4Clamped as Milli4 below 1000", milli4Clamped(123456, "W"), "123.5W", 0},
    {"Milli4Clamped no decimals from 1000", milli4Clamped(1234567, nullptr), "1235", 0},
    {"Milli4Clamped past 9999 shows 9999", milli4Clamped(0xFFFFFFFF, "W"), "9999W", 0},
    {"Hms padded hours", hms(3725), " 1:02:05", 0},
    {"Hms hours limited to 99", hms(400000), "99:06:40", 0},
    {"Hms zero", hms(0), " 0:00:00", 0},
};

// A value that rounds up to the next decade takes the next decade's places (and, for a
// current, its unit), so it is no wider than the values below it.
const FormatCase kRoundedAcrossADecade[] = {
    {"Milli3 to 10", milli3(9996, "V"), "10.0V", 0},
    {"Milli3 to 100", milli3(99960, nullptr), "100", 0},
    {"Milli3 just below the rounding", milli3(9995, nullptr), "9.99", 0},
    {"Milli3Short to 10", milli3Short(9999, nullptr), " 10", 0},
    {"Milli4 to 10", milli4(9999, nullptr), "9.999", 0},
    {"Milli4 to 100", milli4(99996, "W"), "100.0W", 0},
    {"Milli4Clamped to 1000", milli4Clamped(999960, nullptr), "1000", 0},
    {"TenThousandths5 to 100", tenThousandths5(999996, nullptr), "100.00", 0},
    {"TenThousandths5 to 1000", tenThousandths5(9999996, nullptr), "1000.0", 0},
    {"MicroAmps 100 mA in A", microAmps(99995, false), "0.1000", kUnitAmps},
    {"MicroAmps just below 100 mA", microAmps(99994, false), "99.99", kUnitMilliAmps},
    {"MicroAmps to 10 A", microAmps(9999995, false), "10.000", kUnitAmps},
    {"MicroAmps past range keeps five digits", microAmps(0xFFFFFFFF, false), "4295.0", kUnitAmps},
};

TEST(NumberFormatters, ExamplesGiveTheirTexts) {
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(c.name);
        char buffer[32];
        EXPECT_EQ(c.format(buffer, sizeof buffer), c.unit);
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST(NumberFormatters, AValueRoundingAcrossADecadeKeepsItsWidth) {
    for (const FormatCase& c : kRoundedAcrossADecade) {
        SCOPED_TRACE(c.name);
        char buffer[32];
        EXPECT_EQ(c.format(buffer, sizeof buffer), c.unit);
        EXPECT_STREQ(buffer, c.text);
    }
}

// Around every decade up to `upTo`, no text is longer than `longest`: a field cleared for the
// widest text of the range holds every value of it.
TEST(NumberFormatters, NoTextNearADecadeOutgrowsItsRange) {
    using Make = Formatter (*)(std::uint32_t);
    // `make` is a plain function pointer, which lambdas without captures convert to. `upTo` needs
    // 64 bits because the bound that takes in all 32-bit values, 2^32, does not fit in 32.
    struct Range {
        const char* name;
        Make make;
        std::uint64_t upTo;  // exclusive
        std::size_t longest;
    };
    // A null suffix leaves just the number to be measured. FormatMilli4Clamped and FormatMicroAmps
    // must keep their width over the whole 32-bit range, the others up to their bound: 9999499 is
    // 9999.499 to FormatMilli3 and still rounds to four digits.
    const Range ranges[] = {
        {"Milli3", [](std::uint32_t v) { return milli3(v, nullptr); }, 9999500, 4},
        {"Milli3Short", [](std::uint32_t v) { return milli3Short(v, nullptr); }, 999500, 3},
        {"Milli4", [](std::uint32_t v) { return milli4(v, nullptr); }, 999950, 5},
        {"Milli4Clamped", [](std::uint32_t v) { return milli4Clamped(v, nullptr); }, 0x100000000, 5},
        {"TenThousandths5", [](std::uint32_t v) { return tenThousandths5(v, nullptr); }, 9999950, 6},
        {"MicroAmps", [](std::uint32_t v) { return microAmps(v, true); }, 0x100000000, 6},
    };
    for (const Range& r : ranges) {
        // Going on to the decade just above the bound covers the values that lead up to it: for
        // Milli4, the decade 1000000 is tested from 999800 to 999949, where the range ends.
        for (std::uint64_t decade = 10; decade < r.upTo * 10; decade *= 10) {
            // Subtracting 200 from 10 or 100 would wrap the unsigned value to a huge one, and the
            // inner loop would then test nothing.
            const std::uint64_t from = decade > 200 ? decade - 200 : 0;
            for (std::uint64_t v = from; v < decade + 200 && v < r.upTo; ++v) {
                char buffer[32];
                r.make(static_cast<std::uint32_t>(v))(buffer, sizeof buffer);
                ASSERT_LE(std::strlen(buffer), r.longest) << r.name << " of " << v << ": " << buffer;
            }
        }
        // The last value can lie far from a decade, as 4294967295 does, so the loops above may not
        // reach it.
        char buffer[32];
        r.make(static_cast<std::uint32_t>(r.upTo - 1))(buffer, sizeof buffer);
        EXPECT_LE(std::strlen(buffer), r.longest) << r.name << " at the end of its range: " << buffer;
    }
}

// Every buffer size from 0 up: the text is cut to size - 1 characters and nothing past the
// buffer is touched.
TEST(NumberFormatters, SmallBuffersAreTruncatedWithinTheirSize) {
    constexpr char kSentinel = '#';
    for (const FormatCase& c : kCases) {
        const std::string full = c.text;
        // The largest size tried is the first that holds the text and its terminator. For "5.00V",
        // size 3 must give "5." and size 6 the whole text.
        for (std::size_t size = 0; size <= full.size() + 1; ++size) {
            SCOPED_TRACE(std::string(c.name) + ", size " + std::to_string(size));
            std::array<char, 40> buffer;
            // The array is larger than the biggest size passed, so there are sentinel bytes behind
            // the claimed end to inspect, and no expected text contains the sentinel itself.
            buffer.fill(kSentinel);
            c.format(buffer.data(), size);
            for (std::size_t k = size; k < buffer.size(); ++k) {
                ASSERT_EQ(buffer[k], kSentinel);
            }
            // With size 0 not even a terminator may be written, so the array holds no string and
            // reading it as one would run past its end.
            if (size > 0) {
                EXPECT_EQ(std::string(buffer.data()), full.substr(0, size - 1));
            }
        }
    }
}

}  // namespace
