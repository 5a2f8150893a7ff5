#pragma once

#include <cstdint>

// The standard GUI's chart under the meter: the 100 newest voltage and current samples, 2
// pixels a sample from x 214 leftwards, over a dotted grid of rows 203..303.

// The plotted rows: voltage at 50 mV a pixel, current at the range's scale, both up to 100
// pixels above row 303.
std::uint16_t KalderCableVoltRow(std::uint16_t millivolts);
std::uint16_t KalderCableCurrentRow(std::uint16_t milliAmps);

// The grid, and with `labels` its scale labels by range.
void KalderCableChartGrid(bool labels);

// The old curves drawn over in black (except on the first draw since program start), then
// the new ones from the cable's rings.
void KalderCableChartPlot();
