#pragma once

#include <cstdint>

// The Complex screen's current trace under the dial: 460 of the last 5520 samples, scrolled
// back 46 samples a step while paused, on the scale of the needle.
namespace ossel {

constexpr std::uint32_t kComplexWindow = 460;
constexpr std::uint32_t kComplexScrollStep = 46;

// The row of a sample (mA) on a scale.
std::uint16_t ComplexTraceRow(std::uint8_t scale, std::uint16_t milliamps);
// The trace area: ground, top line, grid and labels.
void DrawComplexTraceArea();
void DrawComplexTrace();
// The trace drawn in the ground again, and the grid over it.
void EraseComplexTrace();
// One 20 ms sample: the trace erased, the current stored at the next index, the trace drawn.
void SampleComplexTrace();
void ClearComplexSamples();

}  // namespace ossel
