#include "screens/6240/wattmeter_counters.h"

namespace supply6240 {

namespace {

// "99999:59:59" still ends before the charge column; "%4dmAH" fits its cell up to 8.
constexpr std::size_t kRunTimeMaxLength = 11;
constexpr QuantityStyle kQuantityStyle{.numberFormat = "%4u", .overflowText = kCounterOverflowText, .maxLength = 8};

}  // namespace

CounterText RunTimeText(std::uint32_t seconds) { return ::RunTimeText(seconds, kRunTimeMaxLength, kCounterOverflowText); }

CounterText ChargeText(std::uint32_t milliampSeconds) { return QuantityText(milliampSeconds, "mAH", kQuantityStyle); }

CounterText EnergyText(std::uint32_t milliwattSeconds) { return QuantityText(milliwattSeconds, "mWH", kQuantityStyle); }

}  // namespace supply6240
