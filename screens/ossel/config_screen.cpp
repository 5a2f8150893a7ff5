/*
 * Runs the settings list as a loop: a full draw, then the clock tick, one key, the panel update
 * and the leave test on each pass. Keys either move the selection in g_OsselState or change the
 * selected setting through ChangeValue, which writes the shared setting directly and then redraws
 * it. Values therefore take effect before they are saved.
 */
#include "screens/ossel/config_screen.h"

#include "lcd/beep.h"
#include "lcd/display_ports.h"
#include "lcd/hardware_hooks.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/ossel/config_layout.h"
#include "screens/ossel/furniture.h"
#include "screens/ossel/held_keys.h"
#include "screens/ossel/ossel_screen_state.h"

namespace ossel {

namespace {

// These limits are in millivolts.
constexpr std::uint16_t kProtectStep = 50;
constexpr std::uint16_t kProtectLow = 100;
constexpr std::uint16_t kProtectHigh = 7500;
constexpr std::uint16_t kProtectDefault = 5500;

void MoveSelection(bool next) {
    const std::uint16_t from = g_OsselState.configItem;
    // The ends do not wrap: item 0 going back and item 5 going on only beep, so item 6 is never
    // reached here.
    if (next ? from >= kConfigLastSettable : from == 0) {
        KeyBeep();
        return;
    }
    // The new index is stored before drawing because the help call takes no item and relies on the
    // shared selection.
    g_OsselState.configItem = static_cast<std::uint16_t>(next ? from + 1 : from - 1);
    DrawOsselConfigItem(from);
    DrawOsselConfigItem(g_OsselState.configItem);
    DrawOsselConfigHelp();
}

void StepProtection(bool up) {
    std::uint16_t v = g_UsbProtectVoltage;
    // A stored value out of range restarts from the default before the step: 8000 turned up gives
    // 5550.
    if (v < kProtectLow || v > kProtectHigh) v = kProtectDefault;
    if (up && v < kProtectHigh) v = static_cast<std::uint16_t>(v + kProtectStep);
    if (!up && v > kProtectLow) v = static_cast<std::uint16_t>(v - kProtectStep);
    g_UsbProtectVoltage = v;
}

void StepBrightness(bool up) {
    const std::uint16_t v = g_LcdBrightness;
    if (up ? v >= 100 : v <= 20) {
        KeyBeep();
        return;
    }
    g_LcdBrightness = static_cast<std::uint16_t>(up ? v + 1 : v - 1);
}

void StepScreenOff(bool up) {
    std::uint8_t v = g_ScreenOffMinutes;
    if (v > 20) v = 20;
    if (up && v < 20) ++v;
    if (!up && v > 0) --v;
    g_ScreenOffMinutes = v;
}

void ChangeValue(bool up) {
    const std::uint16_t item = g_OsselState.configItem;
    switch (item) {
        case kConfigLanguage:
            // With two languages the direction does not matter; the whole screen is redrawn
            // because its texts change.
            g_Language = g_Language == 0 ? 1 : 0;
            DrawOsselConfig();
            return;
        case kConfigMode: g_CcMode = g_CcMode != 0 ? 0 : 1; break;
        case kConfigProtect: StepProtection(up); break;
        case kConfigBrightness: StepBrightness(up); break;
        case kConfigScreenOff: StepScreenOff(up); break;
        case kConfigSound:
            if (g_BeepOn == 0) BeepMs(300);
            g_BeepOn = g_BeepOn != 0 ? 0 : 1;
            break;
        default: return;
    }
    DrawOsselConfigItem(item);
}

}  // namespace

}  // namespace ossel

std::int32_t OsselConfigScreen() {
    using namespace ossel;
    DrawOsselConfig();
    for (;;) {
        if (TakeTick(g_SecondTick)) DrawSecondsClock(410, 7, kBlack, kWhite);
        const std::uint8_t key = PopKey();
        if (key == KEY_F1) {
            // This is the only exit that calls SaveSettingsHook.
            SaveSettingsHook();
            return SCREEN_RET_MENU;
        }
        // F1_HOLD is a separate key code, so it ends up here and not in the F1 test above.
        if (const auto held = HeldSoftKeyResult(key)) return *held;
        // Every key the screen takes ends with the key beep, after any beep of its own.
        switch (key) {
            case KEY_F2:
            case KEY_KNOB2_LEFT: MoveSelection(false); KeyBeep(); break;
            case KEY_F3:
            case KEY_KNOB2_RIGHT: MoveSelection(true); KeyBeep(); break;
            case KEY_F4:
            case KEY_KNOB1_RIGHT: ChangeValue(true); KeyBeep(); break;
            case KEY_F5:
            case KEY_KNOB1_LEFT: ChangeValue(false); KeyBeep(); break;
            default: break;
        }
        PresentLcdOssel();
        if (ScreenMustLeave(g_LcdPortOssel)) return 0;
    }
}
