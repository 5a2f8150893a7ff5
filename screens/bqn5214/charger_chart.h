#pragma once

#include <cstddef>
#include <cstdint>

// The charger screens' chart of the port current: 300 samples of g_WaveSamples16 at x 20..319,
// `cursor` seconds behind the write index, with axis labels and the seconds under it.
namespace bqn5214::charger {

void DrawChart();
void DrawTrace(std::uint16_t writeIndex, std::uint16_t cursor);
// Draws the kept rows in the chart's ground and puts the grid back.
void EraseTrace();

void DrawTimeLabels(std::uint16_t cursor, std::uint16_t ground);
void ClearTimeLabels(std::uint16_t ground);

}  // namespace bqn5214::charger
