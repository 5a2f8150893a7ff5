#pragma once

#include <cstdint>

// The set-point knobs that the Meter, Digits, Wave OSC and WattMeter screens share. Each call
// changes g_SetVoltage or g_SetCurrent, sounds its beeps, posts its toast and sets g_SaveDelay
// on a step; the screen redraws what the outcome names, at its own places.
enum class KnobScreen : std::uint8_t { kMeter, kDigits, kWave, kWattMeter };

struct KnobOutcome {
    bool stepped = false;         // a step took the set point to a new value
    bool valueChanged = false;    // the set point differs from before (a step or a limit)
    bool protectionMark = false;  // the protection mark needs drawing again
};

KnobOutcome TurnVoltageKnob(KnobScreen screen, bool up);
KnobOutcome TurnCurrentKnob(KnobScreen screen, bool up);
