/*
 * Prints counters in full first and measures the text afterwards, replacing one that is too long
 * for its column with the overflow text. A large counter therefore never shows as a shortened,
 * believable number.
 */
#include "screens/6240/wattmeter_counters.h"

#include <cstdio>
#include <cstring>

namespace supply6240 {

namespace {

constexpr std::uint32_t kSecondsAnHour = 3600;
// "99999:59:59" still ends before the charge column; "%4dmAH" fits its cell up to 8.
constexpr std::size_t kRunTimeMaxLength = 11;
constexpr std::size_t kQuantityMaxLength = 8;

CounterText OrOverflow(const CounterText& text, std::size_t maxLength) {
    if (std::strlen(text.data()) <= maxLength) return text;
    CounterText overflow{};
    // The size includes the terminator.
    std::memcpy(overflow.data(), kCounterOverflowText, sizeof kCounterOverflowText);
    return overflow;
}

CounterText HourQuantityText(std::uint32_t perSecond, const char* unit) {
    CounterText text{};
    // Part hours are dropped: 3599 gives 0 and 7200000 gives 2000. A quotient of 99999 just fits
    // with its unit, 100000 overflows.
    std::snprintf(text.data(), text.size(), "%4u%s", static_cast<unsigned>(perSecond / kSecondsAnHour), unit);
    return OrOverflow(text, kQuantityMaxLength);
}

}  // namespace

CounterText RunTimeText(std::uint32_t seconds) {
    CounterText text{};
    // 3661 seconds become " 1:01:01"; at 100000 hours the text has 12 characters and overflows.
    std::snprintf(text.data(), text.size(), "%2u:%02u:%02u", static_cast<unsigned>(seconds / kSecondsAnHour),
                  static_cast<unsigned>(seconds % kSecondsAnHour / 60), static_cast<unsigned>(seconds % 60));
    return OrOverflow(text, kRunTimeMaxLength);
}

CounterText ChargeText(std::uint32_t milliampSeconds) { return HourQuantityText(milliampSeconds, "mAH"); }

CounterText EnergyText(std::uint32_t milliwattSeconds) { return HourQuantityText(milliwattSeconds, "mWH"); }

}  // namespace supply6240
