#pragma once

#include <cstdint>
#include <optional>

// The memory, output, knob and step or lock keys as the Needle, Digits and Wave OSC screens
// serve them; each screen names what it draws again after each one (null: nothing).
namespace bqn5214 {

struct SetPointKeyScreen {
    void (*showSetVoltage)();       // after the set voltage changed by a knob
    void (*showSetCurrent)();       // after the set current changed by a knob
    void (*showRecalledSetPoints)();  // after a memory recall
    void (*setPointsChanged)();       // after either of the above: readouts that show a set point
    void (*drawProtectionMark)();
    void (*drawMemoryBox)(int memory);
    void (*drawOutputMark)();
    void (*drawVoltageKnobMark)();
    void (*drawCurrentKnobMark)();
};

// SCREEN_RET_MENU when the key leaves the screen; KEY_BACK and unknown codes do nothing.
std::optional<std::int32_t> ServeSetPointKey(std::uint8_t key, const SetPointKeyScreen& screen);

}  // namespace bqn5214
