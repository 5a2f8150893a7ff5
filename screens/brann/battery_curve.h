#pragma once

#include <cstddef>
#include <cstdint>

// The Battery screen's current curve: 6000 samples of 20 ms, 300 of them on the chart, the
// window moved back 50 samples (one second) a scroll step.
namespace brann {

constexpr std::size_t kCurveSamples = 6000;
constexpr std::size_t kCurveWindow = 300;
constexpr std::uint16_t kCurveLongestScroll = 114;

// The ring index of the chart's first sample.
std::size_t CurveWindowStart(std::uint16_t write, std::uint16_t scroll);

// The chart row of a current: 5 mA a row up to 499 mA, 25 mA a row to 2499 mA, the top from
// 2500 mA on.
std::uint16_t CurveRow(std::uint32_t milliamps);

// A current as the curve stores it: whole mA up to 65535.
std::uint16_t CurveSample(std::uint32_t milliamps);

}  // namespace brann
