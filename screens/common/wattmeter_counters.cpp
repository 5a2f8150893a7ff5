/*
 * Turns per-second counters into short column texts: each formatter writes its full text first,
 * then one length check swaps in the caller's overflow text.
 */
#include "screens/common/wattmeter_counters.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint32_t kSecondsAnHour = 3600;

// A text of exactly maxLength characters is kept.
CounterText OrOverflow(const CounterText& text, std::size_t maxLength, const char* overflowText) {
    if (std::strlen(text.data()) <= maxLength) return text;
    CounterText overflow{};
    std::snprintf(overflow.data(), overflow.size(), "%s", overflowText);
    return overflow;
}

}  // namespace

// Hours are padded to two places: 3725 s gives " 1:02:05".
CounterText RunTimeText(std::uint32_t seconds, std::size_t maxLength, const char* overflowText) {
    CounterText text{};
    std::snprintf(text.data(), text.size(), "%2u:%02u:%02u", static_cast<unsigned>(seconds / kSecondsAnHour),
                  static_cast<unsigned>(seconds % kSecondsAnHour / 60), static_cast<unsigned>(seconds % 60));
    return OrOverflow(text, maxLength, overflowText);
}

// The division drops the part hour: with "%4u", 7200000 gives "2000" and 3599 gives "   0", before
// the unit.
CounterText QuantityText(std::uint32_t perSecond, const char* unit, const QuantityStyle& style) {
    CounterText text{};
    char number[kCounterTextSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(number, sizeof number, style.numberFormat, static_cast<unsigned>(perSecond / kSecondsAnHour));
#pragma GCC diagnostic pop
    std::snprintf(text.data(), text.size(), "%s%s", number, unit);
    return OrOverflow(text, style.maxLength, style.overflowText);
}
