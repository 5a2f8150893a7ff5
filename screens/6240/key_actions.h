#pragma once

#include <cstddef>

// The memory, output, knob-step and lock keys that the Meter, Digits, Wave OSC and WattMeter
// screens share. Each changes its settings, beeps once and posts its toast; the screen then
// redraws the marks it shows for them.

// Memory i (0..3): the set points take it (recall) or go into it (store).
void RecallMemory(std::size_t memory);
void StoreMemory(std::size_t memory);

void ToggleOutput();
void ToggleVoltageKnobStep();
void ToggleVoltageKnobLock();
void ToggleCurrentKnobLock();
