#pragma once

#include <cstddef>
#include <cstdint>

#include "lcd/colour.h"
#include "screens/common/chart_window.h"

// The charger screen's current chart: the last 6 s of the 20 ms samples in g_WaveSamples,
// or, paused, 6 s that end `cursor` seconds before the newest sample.

constexpr std::size_t kChargerRingSize = kChartRingSize;
constexpr std::uint16_t kChargerCursorLast = 114;

// Ground, frame, grid dots and axis labels.
void DrawChargerChart();

// Every sample to 0.
void ClearChargerRing();

// The 300 samples ending `cursor` seconds before the one at `newest`, joined in red; erasing
// draws them in the chart's ground and the grid dots again.
void Supply6240DrawChargerWave(std::uint16_t newest, std::uint16_t cursor, bool erase);

// The seconds under the chart, from cursor + 6 at the left to cursor at the right, on the
// channel colour; clearing covers the row they use.
void DrawChargerTimeLabels(std::uint16_t cursor, COLORREF ground);
void ClearChargerTimeLabels(COLORREF ground);
