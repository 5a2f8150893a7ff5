#pragma once

#include <cstdint>

// The 41-step temperature ring of the station programs: step d is lit while the level is at
// least d, and runs from the lower left over the top to the lower right of the 48-segment
// ring.
constexpr int kTemperatureRingSteps = 41;

// (t - min) x 40 / (max - min), at least 0. Limits without a span (a setup may leave both
// at the same value) light the whole ring from the maximum on and only step 0 below it.
constexpr int TemperatureRingLevel(int t, int min, int max) {
    const int span = max - min;
    if (span <= 0) return t >= max ? kTemperatureRingSteps - 1 : 0;
    const int level = (t - min) * (kTemperatureRingSteps - 1) / span;
    return level < 0 ? 0 : level;
}

constexpr int TemperatureRingSegment(int step) { return step <= 32 ? 32 - step : 80 - step; }

// Draws each step whose lit state differs from the one remembered, and remembers it.
// drawSegment(segment, lit) draws one ring segment.
template <typename DrawSegment>
void UpdateTemperatureRing(std::uint8_t (&drawn)[kTemperatureRingSteps], int level, DrawSegment drawSegment) {
    for (int step = 0; step < kTemperatureRingSteps; ++step) {
        const std::uint8_t lit = level >= step ? 1 : 0;
        if (drawn[step] == lit) continue;
        drawSegment(TemperatureRingSegment(step), lit != 0);
        drawn[step] = lit;
    }
}
