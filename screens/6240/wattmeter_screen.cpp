/*
 * Runs the WattMeter until a key or the port's leave condition ends it. Each pass shows a waiting
 * toast, does the tick work if the 200 ms flag was raised, handles one key and presents the frame.
 * Keys act on shared settings and counters, while the local WattMeterState carries edit countdowns
 * from the knob handlers to ServeReadouts and is fresh on each entry.
 */
#include "screens/6240/wattmeter_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/6240/key_actions.h"
#include "screens/6240/knob_actions.h"
#include "screens/6240/wattmeter_layout.h"
#include "screens/6240/wattmeter_outputs.h"
#include "screens/6240/wattmeter_readouts.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"

namespace {

using namespace supply6240::wattmeter;

// The counters restart from zero; the display follows on the next second.
void ResetCounters(std::size_t output) {
    // The struct holds references, so these assignments clear the shared counters themselves and
    // not copies.
    const OutputCounters counters = CountersOf(output);
    counters.charge = 0;
    counters.energy = 0;
    counters.seconds = 0;
    KeyBeep();
}

void TurnVoltage(WattMeterState& state, bool up) {
    const KnobOutcome outcome = TurnVoltageKnob(KnobScreen::kWattMeter, up);
    // A turn that made no step leaves the measured value on show and starts no countdown.
    if (!outcome.stepped) return;
    state.voltageCountdown = kEditCountdownTicks;
    if (!up) DrawBuzzer();
}

void TurnCurrent(WattMeterState& state, bool up) {
    if (TurnCurrentKnob(KnobScreen::kWattMeter, up).stepped) state.currentCountdown = kEditCountdownTicks;
}

}  // namespace

std::int32_t Supply6240WattMeterScreen() {
    ClearKeyQueue();
    DrawLayout();
    WattMeterState state;
    g_DisplayCache.fill(0xFF);
    // Drops a toast still counting down from before this screen was entered.
    g_ToastCountdown = 0;
    for (;;) {
        if (g_ToastCountdown != 0) ToastShow();
        if (TakeTick(g_Tick200ms)) ServeReadouts(state);
        switch (PopKey()) {
            case KEY_F1:
            case KEY_F1_HOLD: ResetCounters(0); break;
            case KEY_F2:
            case KEY_F2_HOLD: ResetCounters(1); break;
            case KEY_F3:
            case KEY_F3_HOLD: ResetCounters(2); break;
            case KEY_F4:
            case KEY_F4_HOLD: ResetCounters(3); break;
            case KEY_F5:
            case KEY_F5_HOLD: return SCREEN_RET_MENU;
            case KEY_F6:
                ToggleOutput();
                // Drawn after the toggle so that the mark can reflect the new output state.
                DrawOutputMark();
                break;
            case KEY_KNOB1_RIGHT: TurnVoltage(state, true); break;
            case KEY_KNOB1_LEFT: TurnVoltage(state, false); break;
            case KEY_KNOB1_PUSH:
                ToggleVoltageKnobStep();
                DrawVoltageKnobCell();
                break;
            case KEY_KNOB1_HOLD:
                ToggleVoltageKnobLock();
                DrawVoltageKnobCell();
                break;
            case KEY_KNOB2_RIGHT: TurnCurrent(state, true); break;
            case KEY_KNOB2_LEFT: TurnCurrent(state, false); break;
            case KEY_KNOB2_HOLD:
                ToggleCurrentKnobLock();
                DrawCurrentKnobCell();
                break;
            case KEY_BACK: return SCREEN_RET_BACK;
            default: break;
        }
        PresentLcd6240();
        // Checked after presenting, so the last frame is still handed over; the menu and back keys
        // return without presenting theirs.
        if (ScreenMustLeave(g_LcdPort6240)) return 0;
    }
}
