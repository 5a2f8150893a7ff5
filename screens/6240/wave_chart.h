#pragma once

#include <cstddef>
#include <cstdint>

#include "screens/common/chart_window.h"

// The Wave OSC screen's strip chart: 450 samples of the output current (0.1 mA) from the
// ring g_WaveSamples, one a column from x 20 to 469, zero at row 260 and rising to row 0.

constexpr std::size_t kWaveRingSize = kChartRingSize;
constexpr std::size_t kWaveTracePoints = 450;
constexpr std::uint16_t kWaveCursorMax = 114;  // seconds the window may lie behind the newest sample
constexpr std::uint8_t kWaveRangeCount = 5;
constexpr std::uint16_t kWaveTraceLeft = 20;
constexpr std::uint16_t kWaveZeroRow = 260;

// g_MeterScale as this screen draws it: the Meter's range 5, or any larger value, is range 4.
std::uint8_t WaveRange(std::uint32_t meterScale);

// The row of a sample in a range (taken through WaveRange); rows above the chart are row 0.
std::uint16_t WaveRowOf(std::uint32_t sample, std::uint32_t range);

// The ring index of this chart's first sample, `cursor` seconds back.
inline std::size_t WaveStartIndex(std::uint32_t newest, std::uint32_t cursor) {
    return WaveStartIndex(newest, cursor, kWaveTracePoints);
}

// The black chart with its grid dots and the axis labels of the range.
void DrawWaveChart();

// The seconds back from the newest sample under the chart, or the cleared label row.
void DrawWaveTimeLabels(std::uint16_t cursor);
void ClearWaveTimeLabels();

// Draws the window `cursor` seconds back in the range of g_MeterScale and keeps its rows.
void Supply6240DrawWave(std::uint16_t cursor);
// Draws the kept rows black, whatever changed since they were drawn, and puts the grid back.
void Supply6240EraseWave();
