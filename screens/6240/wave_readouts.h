#pragma once

#include <cstdint>

// The Wave OSC screen's voltage and current readouts. A knob turn starts an edit countdown
// of its set point: for about 2 s the set value blinks red and black in place of the measured
// one, which is drawn again when the countdown ends.
struct WaveEditCountdowns {
    std::uint16_t voltage = 0;
    std::uint16_t current = 0;
};

constexpr std::uint16_t kWaveEditTicks = 11;  // 200 ms ticks

// The current readout's cell, cleared when a current edit starts: the set value is
// narrower than the measured one.
void ClearWaveCurrentReadout();

// Each 200 ms tick: the countdowns fall by one; one that ends marks its measured value for
// drawing.
void AdvanceWaveEditCountdowns(WaveEditCountdowns& countdowns);

// Each 200 ms tick, after the countdowns: the blinking set values or the measured values that
// moved.
void DrawWaveReadouts(const WaveEditCountdowns& countdowns);
