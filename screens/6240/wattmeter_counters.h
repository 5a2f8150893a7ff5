#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "screens/common/clock_texts.h"

// The WattMeter's counter and clock texts. The buffer holds the longest text any u32
// counter can produce ("1193046:28:15"), so a wild counter is never cut mid-text.
namespace supply6240 {

constexpr std::size_t kCounterTextSize = 16;
using CounterText = std::array<char, kCounterTextSize>;

// Shown instead of a counter whose text would run into the next column.
inline constexpr char kCounterOverflowText[] = "HHHHHH";

// Hours uncapped, "%2d:%02d:%02d"; more than five hour digits overflow.
CounterText RunTimeText(std::uint32_t seconds);
// mA x s and mW x s in hours, "%4dmAH" / "%4dmWH"; nine or more characters overflow.
CounterText ChargeText(std::uint32_t milliampSeconds);
CounterText EnergyText(std::uint32_t milliwattSeconds);
// The WattMeter's clock: "%2d:%02d", the colon blank on even seconds.
inline ClockString ClockText(std::uint8_t hour, std::uint8_t minute, std::uint8_t second) {
    return BlinkingClockText(hour, minute, second, ClockHours::kSpacePadded);
}

}  // namespace supply6240
