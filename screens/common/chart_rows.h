#pragma once

#include <cstdint>

// The row of a current sample on the power supplies' strip charts, 260 rows high with zero at
// row 260: range 0 is 5 mA a row up to 500 mA and 25 mA a row above, ranges 1..4 are 5, 10,
// 25 and 50 mA a row, and a larger range is drawn as range 4. Rows above the chart are row 0.
constexpr std::uint32_t kChartRangeCount = 5;

std::uint16_t ChartRowOfMilliamps(std::uint32_t milliamps, std::uint32_t range);
