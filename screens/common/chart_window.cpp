/*
 * Turns a scroll position in seconds into a start index in the sample ring and into the seconds
 * labels under the chart. Both take the same cursor, so the trace and its labels scroll together.
 */
#include "screens/common/chart_window.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint16_t kLabelSpacing = 50;
constexpr std::uint16_t kFirstLabelCentre = 21;
constexpr std::uint16_t kLabelCellWidth = 6;

}  // namespace

std::size_t RingWindowStart(std::uint32_t newest, std::int64_t back, std::size_t windowLength, std::size_t ringSize) {
    const auto ring = static_cast<std::int64_t>(ringSize);
    const std::int64_t start = std::int64_t{newest} - back - static_cast<std::int64_t>(windowLength);
    // % keeps the sign of a negative start, so the ring size is added and the remainder taken
    // again: newest 10, back 0 and a window of 400 give -390, which becomes 6010 in a ring of
    // 6400.
    return static_cast<std::size_t>((start % ring + ring) % ring);
}

std::size_t WaveStartIndex(std::uint32_t newest, std::uint32_t cursor, std::size_t windowLength) {
    return RingWindowStart(newest, std::int64_t{kChartSamplesPerSecond} * cursor, windowLength, kChartRingSize);
}

ChartTimeLabel ChartTimeLabelOf(std::uint32_t cursor, std::size_t label, std::size_t count) {
    ChartTimeLabel result{};
    std::snprintf(result.text.data(), result.text.size(), "%u", static_cast<unsigned>(cursor + count - 1 - label));
    const auto length = static_cast<std::uint16_t>(std::strlen(result.text.data()));
    // Half the text's width is taken off to centre it: "12" as label 0 starts at 21 - 6 = 15.
    result.x = static_cast<std::uint16_t>(kLabelSpacing * label + kFirstLabelCentre - length * kLabelCellWidth / 2);
    return result;
}
