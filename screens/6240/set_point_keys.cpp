/*
 * Serves one key at a time: it runs the key's action, then redraws just the parts that the action
 * can have changed, through the callbacks and styles of the calling screen. Main readouts are not
 * drawn here but marked pending in the caller's state. The action comes first in each case,
 * because the drawing routines read the shared settings.
 */
#include "screens/6240/set_point_keys.h"

#include <cstddef>

#include "lcd/screen_control.h"
#include "screens/6240/key_actions.h"
#include "screens/common/key_codes.h"

namespace {

// The memory index of F1..F4 and their held codes.
std::size_t MemoryOf(std::uint8_t key) { return static_cast<std::size_t>((key - KEY_F1) / 2); }

// A turn that changed nothing returns early and causes no redraw. The protection mark is included
// because its bracket and the colour of its value both compare against the set voltage.
void AfterVoltageKnob(const SetPointKeyScreen& screen, const KnobOutcome& outcome, MainReadoutState& readouts) {
    if (!outcome.valueChanged) return;
    readouts.voltagePending = true;
    screen.drawSetVoltage();
    Supply6240DrawProtectionMark(*screen.protectionMark);
}

// The protection mark does not depend on the set current, so it is left alone.
void AfterCurrentKnob(const SetPointKeyScreen& screen, const KnobOutcome& outcome, MainReadoutState& readouts) {
    if (!outcome.valueChanged) return;
    readouts.currentPending = true;
    screen.drawSetCurrent();
}

}  // namespace

std::int32_t ServeSetPointKey(std::uint8_t key, const SetPointKeyScreen& screen, MainReadoutState& readouts) {
    switch (key) {
        case KEY_F1:
        case KEY_F2:
        case KEY_F3:
        case KEY_F4:
            // MemoryOf halves the distance from KEY_F1, so a key's code and its held code must be
            // neighbours: distances 2 and 3 both give memory 1.
            RecallMemory(MemoryOf(key));
            readouts.voltagePending = true;
            readouts.currentPending = true;
            screen.drawSetVoltage();
            screen.drawSetCurrent();
            Supply6240DrawProtectionMark(*screen.protectionMark);
            break;
        case KEY_F1_HOLD:
        case KEY_F2_HOLD:
        case KEY_F3_HOLD:
        case KEY_F4_HOLD:
            StoreMemory(MemoryOf(key));
            // Just the stored memory's box is redrawn; the set points keep their readouts.
            Supply6240DrawMemoryBox(*screen.memoryBoxes, MemoryOf(key));
            break;
        case KEY_F5: return SCREEN_RET_MENU;
        case KEY_F6:
            ToggleOutput();
            Supply6240DrawOutputMark(*screen.outputMark);
            // The bracket is armed only while the output is on, so it has to follow the switch.
            Supply6240DrawProtectionMark(*screen.protectionMark);
            break;
        case KEY_KNOB1_RIGHT: AfterVoltageKnob(screen, TurnVoltageKnob(screen.knobs, true), readouts); break;
        case KEY_KNOB1_LEFT: AfterVoltageKnob(screen, TurnVoltageKnob(screen.knobs, false), readouts); break;
        case KEY_KNOB1_PUSH:
            ToggleVoltageKnobStep();
            screen.drawVoltageKnobMark();
            break;
        case KEY_KNOB1_HOLD:
            ToggleVoltageKnobLock();
            screen.drawVoltageKnobMark();
            break;
        case KEY_KNOB2_RIGHT: AfterCurrentKnob(screen, TurnCurrentKnob(screen.knobs, true), readouts); break;
        case KEY_KNOB2_LEFT: AfterCurrentKnob(screen, TurnCurrentKnob(screen.knobs, false), readouts); break;
        case KEY_KNOB2_HOLD:
            ToggleCurrentKnobLock();
            screen.drawCurrentKnobMark();
            break;
        case KEY_BACK: return SCREEN_RET_BACK;
        default: break;
    }
    return 0;
}
