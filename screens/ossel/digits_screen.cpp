/*
 * Runs the Digits screen: it empties the display cache, paints the layout, then loops over ticks,
 * one key and the panel update. Knob turns edit the set points, knob pushes toggle their locks,
 * and F1 to F4 act according to g_OsselState.digitsView. Whatever changes a set point must also
 * redraw its text and forget the main readouts, or the cached numbers could stay stale. Changed
 * set points and stored memories restart the save countdown in g_SaveDelay.
 */
#include "screens/ossel/digits_screen.h"

#include "lcd/beep.h"
#include "lcd/display_cache.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "platform/sleep.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/digits_layout.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/knob_edit.h"
#include "screens/ossel/memories.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/output_marks.h"

namespace ossel {

namespace {

constexpr std::int32_t kBackResult = 3;

void Recall(std::size_t memory) {
    RecallMemory(memory);
    platform::sleepMs(1);
    DrawDigitsSetVoltage();
    DrawDigitsSetCurrent();
    // The plug and its voltage are coloured by comparison with the set voltage, which the recall
    // may have moved.
    DrawDigitsProtection();
    ForgetDigitsMainReadouts();
    BeepMs(200);
    g_SaveDelay = 10;
}

void Store(std::size_t memory) {
    StoreMemory(memory);
    DrawDigitsOutput();
    // The memory labels show the stored values, so they are redrawn after a store.
    DrawDigitsSoftKeys();
    BeepMs(200);
    KeyBeep();
    g_SaveDelay = 10;
}

void TurnKnob(const KnobTurn& turn) {
    // Each lock guards one set point: the upper knob's the current, the other the voltage.
    const bool locked = (turn.which == SetPoint::kCurrent ? g_UpperKnobLock : g_KnobLock) != 0;
    if (locked) {
        KeyBeep();
    } else if (!StepSetPointBy(StepScreen::kDigits, turn)) {
        // A refused step leaves the set point alone, so nothing is redrawn and the longer beep
        // tells it from a locked knob.
        BeepMs(200);
    } else {
        NoteSettingChanged(10);
        ForgetDigitsMainReadouts();
        if (turn.which == SetPoint::kVoltage) {
            DrawDigitsSetVoltage();
            DrawDigitsProtection();
        } else {
            DrawDigitsSetCurrent();
        }
    }
}

void ToggleLock(SharedValue<std::uint8_t>& lock) {
    lock = lock != 0 ? 0 : 1;
    DrawDigitsLocks();
    BeepMs(200);
}

void SwitchView() {
    g_OsselState.digitsView = g_OsselState.digitsView == 0 ? 1 : 0;
    DrawDigitsSoftKeys();
}

// A soft key F1..F4: its action in sub-view 0, or memory k's recall (click) and store (hold).
void PressSoftKey(std::size_t k, bool held) {
    if (g_OsselState.digitsView != 0) {
        held ? Store(k) : Recall(k);
        return;
    }
    // In sub-view 0 holds do nothing. Neither does F4, whose k is 3, and a click of F1 has already
    // left the screen.
    if (held) return;
    if (k == 1) ToggleOutput(DrawDigitsOutput);
    if (k == 2) {
        platform::sleepMs(1);
        g_OneKeyOnRequest = 200;
        BeepMs(200);
    }
}

}  // namespace

}  // namespace ossel

std::int32_t OsselDigitsScreen() {
    using namespace ossel;
    // Filling with 0xFF makes the cached values differ from real readings, so the first 500 ms
    // tick draws them over the fresh layout.
    g_DisplayCache.fill(0xFF);
    DrawDigitsLayout();
    for (;;) {
        if (TakeTick(g_SecondTick)) DrawSecondsClock(370, 8, kWhite, 0x0108);
        if (TakeTick(g_Tick500ms)) DrawDigitsReadouts();
        const std::uint8_t key = PopKey();
        // In the memory sub-view F1 falls through to the switch and recalls M1 instead.
        if (key == KEY_F1 && g_OsselState.digitsView == 0) return SCREEN_RET_MENU;
        if (key == KEY_BACK) return kBackResult;
        // Turn keys have no case in the switch below, so they are handled only once.
        if (const auto turn = KnobTurnOf(key)) TurnKnob(*turn);
        switch (key) {
            case KEY_F1: PressSoftKey(0, false); break;
            case KEY_F2: PressSoftKey(1, false); break;
            case KEY_F3: PressSoftKey(2, false); break;
            case KEY_F4: PressSoftKey(3, false); break;
            case KEY_F1_HOLD: PressSoftKey(0, true); break;
            case KEY_F2_HOLD: PressSoftKey(1, true); break;
            case KEY_F3_HOLD: PressSoftKey(2, true); break;
            case KEY_F4_HOLD: PressSoftKey(3, true); break;
            case KEY_F5:
            case KEY_F5_HOLD: SwitchView(); break;
            case KEY_KNOB1_PUSH:
            case KEY_KNOB1_HOLD: ToggleLock(g_UpperKnobLock); break;
            case KEY_KNOB2_PUSH:
            case KEY_KNOB2_HOLD: ToggleLock(g_KnobLock); break;
            default: break;
        }
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) return 0;
    }
}
