#pragma once

#include <array>
#include <cstdint>

// The clock texts of g_ClockHour, g_ClockMinute and g_ClockSecond that the screens draw.
// The buffer holds the longest text any u8 values give ("255:255:255").

using ClockString = std::array<char, 12>;

// Hours as "%2d" (" 9:05") or as "%02d" ("09:05").
enum class ClockHours : std::uint8_t { kSpacePadded, kZeroPadded };

// "hh:mm:ss", minutes and seconds in two digits.
ClockString ClockTextWithSeconds(std::uint8_t hour, std::uint8_t minute, std::uint8_t second, ClockHours hours);

// "hh:mm" on odd seconds and "hh mm" on even ones, so the colon blinks once a second.
ClockString BlinkingClockText(std::uint8_t hour, std::uint8_t minute, std::uint8_t second, ClockHours hours);
