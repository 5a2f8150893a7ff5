#pragma once

// The set-point knobs the Needle, Digits and Wave OSC screens share. Each call changes
// g_SetVoltage or g_SetCurrent, sounds its beeps and sets g_SaveDelay on a change; the screen
// shows what changed at its own places.
namespace bqn5214 {

struct KnobOutcome {
    bool changed = false;  // the set point differs from before (a step or a limit)
};

KnobOutcome TurnVoltageKnob(bool up);
KnobOutcome TurnCurrentKnob(bool up);

}  // namespace bqn5214
