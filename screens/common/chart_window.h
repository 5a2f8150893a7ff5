#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The window of a strip chart over a sample ring of 20 ms samples, and the seconds labels
// under it: a label every 50 px, the first centred on x 21.

constexpr std::size_t kChartRingSize = 6400;          // g_WaveSamples and g_WaveSamples16
constexpr std::uint32_t kChartSamplesPerSecond = 50;  // one sample every 20 ms

// The ring index of the first of `windowLength` samples ending just before the one at
// `newest`, moved back by `back` samples (forward when negative), in a ring of `ringSize`.
// Any arguments give an index inside the ring.
std::size_t RingWindowStart(std::uint32_t newest, std::int64_t back, std::size_t windowLength, std::size_t ringSize);

// The ring index of the window's first sample: `windowLength` samples ending just before
// the one at `newest`, moved back by `cursor` seconds. Any newest index gives an index
// inside the ring.
std::size_t WaveStartIndex(std::uint32_t newest, std::uint32_t cursor, std::size_t windowLength);

// Time label `label` of `count`, left to right: its text "%u" of cursor + count - 1 - label
// (the seconds the column lies behind the newest sample) and its left edge, for a font of
// 6-px cells.
struct ChartTimeLabel {
    std::array<char, 12> text;
    std::uint16_t x;
};
ChartTimeLabel ChartTimeLabelOf(std::uint32_t cursor, std::size_t label, std::size_t count);
