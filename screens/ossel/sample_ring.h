#pragma once

#include <cstddef>
#include <cstdint>

// The Complex and charger screens keep 5520 samples at the front of g_WaveSamples16.
namespace ossel {

constexpr std::size_t kShortRing = 5520;
constexpr std::uint16_t kMaxScroll = 114;

// The index after `index` (the last wraps to 0).
std::uint16_t NextRingIndex(std::uint16_t index, std::size_t ring);

// A trace of `count` samples of the ring from index `start`: segment k from column 19 + k to
// 20 + k between the rows `row` gives the samples on the scale.
using TraceRow = std::uint16_t (*)(std::uint8_t scale, std::uint16_t milliamps);
void DrawRingTrace(std::size_t start, std::uint32_t count, std::size_t ring, TraceRow row, std::uint8_t scale,
                   std::uint16_t colour);

}  // namespace ossel
