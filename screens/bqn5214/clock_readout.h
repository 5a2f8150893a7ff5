#pragma once

#include <cstdint>

// The screens' clocks in ASCII font 2 at their places and colours: hours, minutes and seconds,
// or hours and minutes with the colon blinking each second.
namespace bqn5214 {

enum class ClockForm { kWithSeconds, kBlinkingColon };

void DrawClock565(ClockForm form, std::uint16_t x, std::uint16_t y, std::uint16_t fore, std::uint16_t back);

}  // namespace bqn5214
