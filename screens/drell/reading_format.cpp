/*
 * Turns a tester reading into text by trying the format's ranges in order, so they must be listed
 * from fine to coarse; when none fits, the result is an overload with empty text.
 */
#include "screens/drell/reading_format.h"

#include <cstdio>

namespace {

bool Format(DrellTesterText& out, const DrellReadingRange& r, std::int32_t value) {
    // Widened before the sign is changed, since the lowest 32-bit integer has no positive twin.
    const double magnitude = value < 0 ? -static_cast<double>(value) : static_cast<double>(value);
    if (magnitude > r.upTo) return false;
    char digits[sizeof(DrellTesterText::text) - 1];
    const int n = std::snprintf(digits, sizeof digits, "%*.*f", r.width, r.decimals, magnitude / r.divisor);
    // Rounding can add a character: with two decimals and five digits allowed, 99.996 becomes
    // "100.00", six characters, and the next range is tried.
    if (n < 0 || n > r.digits || static_cast<std::size_t>(n) >= sizeof digits) return false;
    const char* lead = r.lead != nullptr ? r.lead : value < 0 ? "-" : " ";
    std::snprintf(out.text, sizeof out.text, "%s%s", lead, digits);
    out.unit = r.unit;
    return true;
}

}  // namespace

DrellTesterText DrellFormatReading(const DrellReadingFormat& format, std::int32_t value) {
    DrellTesterText out{{}, DrellTesterUnit::kNone, false, value < 0};
    if (value >= 0 || format.signedReading) {
        for (const DrellReadingRange& r : format.ranges) {
            if (Format(out, r, value)) return out;
        }
    }
    return {{}, format.overloadUnit, true, value < 0};
}
