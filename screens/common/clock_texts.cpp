/*
 * Formats clock bytes into fixed-size buffers returned by value, with the hour padded by a space
 * or a zero as the caller asks.
 */
#include "screens/common/clock_texts.h"

#include <cstdio>

ClockString ClockTextWithSeconds(std::uint8_t hour, std::uint8_t minute, std::uint8_t second, ClockHours hours) {
    ClockString text{};
    std::snprintf(text.data(), text.size(), hours == ClockHours::kZeroPadded ? "%02u:%02u:%02u" : "%2u:%02u:%02u",
                  unsigned{hour}, unsigned{minute}, unsigned{second});
    return text;
}

ClockString BlinkingClockText(std::uint8_t hour, std::uint8_t minute, std::uint8_t second, ClockHours hours) {
    // Only the second's parity picks the separator: 9:05:07 gives " 9:05" and 9:05:08 gives " 9
    // 05", equally long, so the digits stay in place.
    const bool colon = second % 2 != 0;
    const bool zeroPadded = hours == ClockHours::kZeroPadded;
    ClockString text{};
    std::snprintf(text.data(), text.size(),
                  zeroPadded ? (colon ? "%02u:%02u" : "%02u %02u") : (colon ? "%2u:%02u" : "%2u %02u"),
                  unsigned{hour}, unsigned{minute});
    return text;
}
