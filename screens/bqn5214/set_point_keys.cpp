/*
 * Turns one key code into changes of the shared settings, then lets the calling screen redraw
 * through its callbacks. ServeSetPointKey chooses the action, and the helpers write the shared
 * values before they draw, so a callback that reads them finds the new state. Recalls, stores and
 * the output key also set g_SaveDelay.
 */
#include "screens/bqn5214/set_point_keys.h"

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/knob_actions.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"

namespace bqn5214 {

namespace {

constexpr std::uint16_t kSaveDelayTicks = 10;

void Call(void (*draw)()) {
    if (draw != nullptr) draw();
}

// Both set points are in place before the first callback, since the callbacks take no values and
// have to read them for themselves. `memory` indexes the arrays unchecked; the keys pass 0 to 3.
void Recall(int memory, const SetPointKeyScreen& screen) {
    g_SetVoltage = g_MemoryVolt[memory].load();
    g_SetCurrent = g_MemoryCurr[memory].load();
    KeyBeep();
    g_SaveDelay = kSaveDelayTicks;
    Call(screen.showRecalledSetPoints);
    Call(screen.setPointsChanged);
    Call(screen.drawProtectionMark);
}

void Store(int memory, const SetPointKeyScreen& screen) {
    g_MemoryVolt[memory] = g_SetVoltage.load();
    g_MemoryCurr[memory] = g_SetCurrent.load();
    g_SaveDelay = kSaveDelayTicks;
    if (screen.drawMemoryBox != nullptr) screen.drawMemoryBox(memory);
    KeyBeep();
}

// The protection mark follows every change of the set voltage, a limit to 0 included.
void Voltage(bool up, const SetPointKeyScreen& screen) {
    // A turn that leaves the value as it was ends here, so no callback runs for it.
    if (!TurnVoltageKnob(up).changed) return;
    Call(screen.showSetVoltage);
    Call(screen.setPointsChanged);
    Call(screen.drawProtectionMark);
}

// Unlike Voltage, this leaves the protection mark alone, as that mark follows the set voltage.
void Current(bool up, const SetPointKeyScreen& screen) {
    if (!TurnCurrentKnob(up).changed) return;
    Call(screen.showSetCurrent);
    Call(screen.setPointsChanged);
}

// Any nonzero flag counts as set and goes to 0. The write comes before the draw, so the mark can
// show the new state.
void Toggle(platform::SharedValue<std::uint8_t>& flag, void (*draw)()) {
    flag = flag != 0 ? 0 : 1;
    Call(draw);
    KeyBeep();
}

}  // namespace

std::optional<std::int32_t> ServeSetPointKey(std::uint8_t key, const SetPointKeyScreen& screen) {
    switch (key) {
        case KEY_F1: Recall(0, screen); break;
        case KEY_F2: Recall(1, screen); break;
        case KEY_F3: Recall(2, screen); break;
        case KEY_F4: Recall(3, screen); break;
        case KEY_F1_HOLD: Store(0, screen); break;
        case KEY_F2_HOLD: Store(1, screen); break;
        case KEY_F3_HOLD: Store(2, screen); break;
        case KEY_F4_HOLD: Store(3, screen); break;
        case KEY_F5: return SCREEN_RET_MENU;
        case KEY_F6:
            g_OutputOn = g_OutputOn != 0 ? 0 : 1;
            g_SaveDelay = kSaveDelayTicks;
            Call(screen.drawOutputMark);
            KeyBeep();
            break;
        case KEY_KNOB1_RIGHT: Voltage(true, screen); break;
        case KEY_KNOB1_LEFT: Voltage(false, screen); break;
        case KEY_KNOB2_RIGHT: Current(true, screen); break;
        case KEY_KNOB2_LEFT: Current(false, screen); break;
        case KEY_KNOB1_PUSH: Toggle(g_VoltKnobStep, screen.drawVoltageKnobMark); break;
        case KEY_KNOB1_HOLD: Toggle(g_VoltKnobLock, screen.drawVoltageKnobMark); break;
        case KEY_KNOB2_PUSH: Toggle(g_CurrKnobStep, screen.drawCurrentKnobMark); break;
        case KEY_KNOB2_HOLD: Toggle(g_CurrKnobLock, screen.drawCurrentKnobMark); break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace bqn5214
