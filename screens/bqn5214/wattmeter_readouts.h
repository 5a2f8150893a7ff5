#pragma once

#include <cstdint>

// The BQN5214D WattMeter screen's readouts: on the second tick the clock and the counters of
// each row, on the 500 ms tick the voltage, current and power of each row.
namespace bqn5214::wattmeter {

struct EditCountdowns {
    std::uint16_t voltage = 0;  // 200 ms ticks the set voltage is still shown
    std::uint16_t current = 0;
};

void DrawCounters();
void DrawReadouts(const EditCountdowns& countdowns);

// On the 200 ms tick: while a countdown runs its slot is emptied, so the measured value is
// drawn again once it ends.
void CountDownEdits(EditCountdowns& countdowns);

}  // namespace bqn5214::wattmeter
