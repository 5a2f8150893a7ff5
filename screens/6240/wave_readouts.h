#pragma once

#include <cstdint>

// The Wave OSC screen's voltage and current readouts. A knob turn starts an edit countdown
// of its set point: for about 2 s the set value blinks red and black in place of the measured
// one, which is drawn again when the countdown ends. A pending measured value is drawn on the
// next tick whatever its slot holds: after the layout, since a reading may equal an emptied
// slot, and after its edit.
struct WaveReadoutState {
    std::uint16_t voltageCountdown = 0;
    std::uint16_t currentCountdown = 0;
    bool voltagePending = true;
    bool currentPending = true;
};

constexpr std::uint16_t kWaveEditTicks = 11;  // 200 ms ticks

// The current readout's cell, cleared when a current edit starts: the set value is
// narrower than the measured one.
void ClearWaveCurrentReadout();

// Each 200 ms tick: the countdowns fall by one; one that ends marks its measured value for
// drawing.
void AdvanceWaveEditCountdowns(WaveReadoutState& state);

// Each 200 ms tick, after the countdowns: the blinking set values or the measured values that
// moved.
void DrawWaveReadouts(WaveReadoutState& state);
