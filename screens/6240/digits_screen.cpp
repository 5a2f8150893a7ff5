#include "screens/6240/digits_screen.h"

#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/tick_flags.h"
#include "screens/6240/digits_layout.h"
#include "screens/6240/key_actions.h"
#include "screens/6240/knob_actions.h"
#include "screens/6240/status_marks.h"
#include "screens/common/key_codes.h"
#include "screens/common/save_countdown.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"

namespace {

void AfterVoltageKnob(const KnobOutcome& outcome) {
    if (!outcome.valueChanged) return;
    DigitsDrawSetVoltage();
    Supply6240DrawProtectionMark(kDigitsProtectionMark);
}

std::size_t MemoryOf(std::uint8_t key) { return static_cast<std::size_t>((key - KEY_F1) / 2); }

// SCREEN_RET_MENU or SCREEN_RET_BACK when the key leaves the screen, else 0.
std::int32_t ServeKey(std::uint8_t key) {
    switch (key) {
        case KEY_F1:
        case KEY_F2:
        case KEY_F3:
        case KEY_F4:
            RecallMemory(MemoryOf(key));
            DigitsDrawSetVoltage();
            DigitsDrawSetCurrent();
            Supply6240DrawProtectionMark(kDigitsProtectionMark);
            break;
        case KEY_F1_HOLD:
        case KEY_F2_HOLD:
        case KEY_F3_HOLD:
        case KEY_F4_HOLD:
            StoreMemory(MemoryOf(key));
            Supply6240DrawMemoryBox(kDigitsMemoryBoxes, MemoryOf(key));
            break;
        case KEY_F5: return SCREEN_RET_MENU;
        case KEY_F6:
            ToggleOutput();
            Supply6240DrawOutputMark(kDigitsOutputMark);
            Supply6240DrawProtectionMark(kDigitsProtectionMark);
            break;
        case KEY_KNOB1_RIGHT: AfterVoltageKnob(TurnVoltageKnob(KnobScreen::kDigits, true)); break;
        case KEY_KNOB1_LEFT: AfterVoltageKnob(TurnVoltageKnob(KnobScreen::kDigits, false)); break;
        case KEY_KNOB1_PUSH:
            ToggleVoltageKnobStep();
            DigitsDrawVoltageKnobMark();
            break;
        case KEY_KNOB1_HOLD:
            ToggleVoltageKnobLock();
            DigitsDrawVoltageKnobMark();
            break;
        case KEY_KNOB2_RIGHT:
            if (TurnCurrentKnob(KnobScreen::kDigits, true).valueChanged) DigitsDrawSetCurrent();
            break;
        case KEY_KNOB2_LEFT:
            if (TurnCurrentKnob(KnobScreen::kDigits, false).valueChanged) DigitsDrawSetCurrent();
            break;
        case KEY_KNOB2_HOLD:
            ToggleCurrentKnobLock();
            DigitsDrawCurrentKnobMark();
            break;
        case KEY_BACK: return SCREEN_RET_BACK;
        default: break;
    }
    return 0;
}

}  // namespace

std::int32_t Supply6240DigitsScreen() {
    PortReadoutState ports;
    ClearKeyQueue();
    DigitsDrawLayout();
    g_DisplayCache.fill(0xFF);
    g_ToastCountdown = 0;
    for (;;) {
        if (g_ToastCountdown != 0) ToastShow();
        if (TakeTick(g_Tick200ms)) {
            DrawMainReadouts(kDigitsMainReadouts);
            DrawPortReadouts(kDigitsPortReadouts, ports);
            CountDownSaveDelay();
        }
        const std::int32_t leave = ServeKey(PopKey());
        if (leave != 0) return leave;
        PresentLcd6240();
        if (ScreenMustLeave(g_LcdPort6240)) return 0;
    }
}
