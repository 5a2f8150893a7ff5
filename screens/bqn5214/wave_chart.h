#pragma once

#include <cstddef>
#include <cstdint>

// The Wave OSC screen's strip chart: the newest 450 samples (mA) of g_WaveSamples16, one a
// column from x 20 to 469, in the vertical range of g_MeterScale.
namespace bqn5214::wave {

constexpr std::size_t kRingSize = 6400;
constexpr std::size_t kTracePoints = 450;

// The black chart with its grid dots and the axis labels of the range.
void DrawChart();

// Draws the window that ends at `writeIndex` and keeps its rows.
void DrawTrace(std::size_t writeIndex);
// Draws the kept rows black and puts the grid back.
void EraseTrace();

}  // namespace bqn5214::wave
