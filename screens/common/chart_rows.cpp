/*
 * Maps a current to a chart row, counting up from row 260 in whole rows, with one scale a range
 * except for range 0, which has two.
 */
#include "screens/common/chart_rows.h"

#include <algorithm>

namespace {

constexpr std::int64_t kZeroRow = 260;
constexpr std::int64_t kMilliampsPerRow[kChartRangeCount] = {5, 5, 10, 25, 50};
constexpr std::int64_t kRangeZeroKnee = 500;  // mA
constexpr std::int64_t kRangeZeroKneeRow = 160;
constexpr std::int64_t kRangeZeroUpperPerRow = 25;

}  // namespace

std::uint16_t ChartRowOfMilliamps(std::uint32_t milliamps, std::uint32_t range) {
    const std::uint32_t bounded = std::min(range, kChartRangeCount - 1);
    const std::int64_t s = milliamps;
    std::int64_t row = kZeroRow - s / kMilliampsPerRow[bounded];
    // 750 mA lies on row 160 - 250 / 25 = 150. At 500 mA both scales give row 160, so the curve
    // has no jump.
    if (bounded == 0 && s >= kRangeZeroKnee) {
        row = kRangeZeroKneeRow - (s - kRangeZeroKnee) / kRangeZeroUpperPerRow;
    }
    // Held at the top row while still signed; a negative row would wrap.
    return static_cast<std::uint16_t>(std::max<std::int64_t>(row, 0));
}
