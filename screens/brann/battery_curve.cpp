/*
 * Holds the arithmetic behind the curve, with no state of its own.
 */
#include "screens/brann/battery_curve.h"

#include <algorithm>

#include "screens/common/chart_window.h"

namespace brann {

std::size_t CurveWindowStart(std::uint16_t write, std::uint16_t scroll) {
    return RingWindowStart(write, std::int64_t{kChartSamplesPerSecond} * scroll, kCurveWindow, kCurveSamples);
}

std::uint16_t CurveRow(std::uint32_t milliamps) {
    // The two slopes meet without a gap: 499 mA gives 179 - 99 = 80, 500 mA gives 79, and 2499 mA
    // gives 79 - 79 = 0.
    if (milliamps < 500) return static_cast<std::uint16_t>(179 - milliamps / 5);
    if (milliamps < 2500) return static_cast<std::uint16_t>(79 - (milliamps - 500) / 25);
    return 0;
}

std::uint16_t CurveSample(std::uint32_t milliamps) { return static_cast<std::uint16_t>(std::min<std::uint32_t>(milliamps, 0xFFFF)); }

}  // namespace brann
