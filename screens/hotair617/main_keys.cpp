/*
 * Turns one key code into a change of the shared hot-air settings and then asks the calling screen
 * to redraw what changed. The draw functions take no values, so each helper writes the setting
 * before it calls them. The screen supplies these functions in HotAir617MainKeyScreen, and its
 * curve flag switches off the locks and their toggles. The result tells the caller whether to
 * stay, open the user setup or go to the cool-down.
 */
#include "screens/hotair617/main_keys.h"

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/hotair617/key_codes.h"
#include "screens/hotair617/presets.h"

namespace {

constexpr std::int32_t kMinSetTemp = 50;
constexpr std::int32_t kMaxSetTemp = 500;
constexpr std::int32_t kMaxAir = 100;
constexpr std::int32_t kEventMinAir = 5;
constexpr std::uint16_t kSettingsSaveDelay = 10;

void RecallPreset(std::size_t preset, const HotAir617MainKeyScreen& screen) {
    const std::int32_t temperature = HotAirPresetTemp(preset);
    const std::int32_t air = HotAirPresetAir(preset);
    // The comparison must come before the two writes, or it would never find a difference.
    // Recalling the preset already in use draws nothing.
    const bool differs = g_HotAirSetTemp != temperature || g_HotAirSetAir != air;
    g_HotAirSetTemp = temperature;
    g_HotAirSetAir = air;
    if (!differs) return;
    screen.drawSetTemp();
    screen.drawAir();
}

void StorePreset(std::size_t preset, const HotAir617MainKeyScreen& screen) {
    // Holding a key whose preset already equals the current settings writes and draws nothing.
    if (HotAirPresetTemp(preset) == g_HotAirSetTemp && HotAirPresetAir(preset) == g_HotAirSetAir) return;
    HotAirPresetTemp(preset) = g_HotAirSetTemp.load();
    HotAirPresetAir(preset) = g_HotAirSetAir.load();
    screen.drawPreset(preset);
}

void StepSetTemp(std::int32_t step, const HotAir617MainKeyScreen& screen) {
    // The lock holds the knob only; recalling a preset does not ask for it.
    if (!screen.curve && g_HotAirTempLock != 0) return;
    const std::int32_t temperature = g_HotAirSetTemp;
    // At 500 a step up leaves the value alone, and at 50 a step down does, but the readout is
    // still redrawn.
    if (step > 0 && temperature < kMaxSetTemp) g_HotAirSetTemp = temperature + 1;
    if (step < 0 && temperature > kMinSetTemp) g_HotAirSetTemp = temperature - 1;
    screen.drawSetTemp();
    g_SaveDelay = kSettingsSaveDelay;
}

void StepAir(std::int32_t step, const HotAir617MainKeyScreen& screen) {
    if (!screen.curve && g_HotAirAirLock != 0) return;
    const std::int32_t air = g_HotAirSetAir;
    if (step > 0 && air < kMaxAir) g_HotAirSetAir = air + 1;
    if (step < 0 && air > 0) g_HotAirSetAir = air - 1;
    // The curve screen leaves here, before the air mark and the save delay are touched.
    if (screen.curve) {
        screen.drawAir();
        return;
    }
    // The mark is cleared before the redraw, so anything drawn from it already sees the new state.
    g_HotAirAirMark = 0;
    screen.drawAir();
    g_SaveDelay = kSettingsSaveDelay;
}

void ToggleRunState(const HotAir617MainKeyScreen& screen) {
    const std::int32_t state = g_HotAirRunState;
    // Only states 2 and 3 swap; in any other state the push is ignored without a beep.
    if (state != 2 && state != 3) return;
    g_HotAirRunState = state == 2 ? 3 : 2;
    KeyBeep();
    // The curve screen supplies no status sign, so the pointer is tested before the call.
    if (screen.drawStatusSign != nullptr) screen.drawStatusSign();
}

void ToggleTempLock(const HotAir617MainKeyScreen& screen) {
    g_HotAirTempLock = g_HotAirTempLock == 0 ? 1 : 0;
    screen.drawLockMarks();
    screen.drawSetTemp();
    g_SaveDelay = kSettingsSaveDelay;
}

void ToggleAirLock(const HotAir617MainKeyScreen& screen) {
    g_HotAirAirLock = g_HotAirAirLock == 0 ? 1 : 0;
    screen.drawLockMarks();
    g_HotAirAirMark = 0;
    screen.drawAir();
    g_SaveDelay = kSettingsSaveDelay;
}

void RaiseAirToEventMinimum(const HotAir617MainKeyScreen& screen) {
    if (screen.drawStatusSign != nullptr) screen.drawStatusSign();
    // An air of 3 is raised to 5 and redrawn, while 5 or 40 stays. The air lock is not asked, and
    // the beep sounds either way.
    if (g_HotAirSetAir < kEventMinAir) {
        g_HotAirSetAir = kEventMinAir;
        screen.drawAir();
    }
    KeyBeep();
}

void ShowEvent(const HotAir617MainKeyScreen& screen) {
    if (screen.drawStatusSign != nullptr) screen.drawStatusSign();
    KeyBeep();
}

}  // namespace

std::int32_t ServeHotAir617MainKey(std::uint8_t key, const HotAir617MainKeyScreen& screen) {
    switch (key) {
        case KEY_F1: RecallPreset(0, screen); break;
        case KEY_F2: RecallPreset(1, screen); break;
        case KEY_F3: RecallPreset(2, screen); break;
        case KEY_F1_HOLD: StorePreset(0, screen); break;
        case KEY_F2_HOLD: StorePreset(1, screen); break;
        case KEY_F3_HOLD: StorePreset(2, screen); break;
        case KEY_F4:
        case KEY_F4_HOLD: return 1;
        case KEY_KNOB1_RIGHT: StepSetTemp(1, screen); break;
        case KEY_KNOB1_LEFT: StepSetTemp(-1, screen); break;
        case KEY_KNOB1_PUSH: ToggleRunState(screen); break;
        case KEY_KNOB1_HOLD:
            // The toggles call drawLockMarks without a test and the curve screen leaves it null,
            // so this check also prevents a call through a null pointer.
            if (!screen.curve) ToggleTempLock(screen);
            break;
        case KEY_KNOB2_RIGHT: StepAir(1, screen); break;
        case KEY_KNOB2_LEFT: StepAir(-1, screen); break;
        case KEY_KNOB2_PUSH: g_HotAirAirMark = g_HotAirAirMark == 0 ? 1 : 0; break;
        case KEY_KNOB2_HOLD:
            if (!screen.curve) ToggleAirLock(screen);
            break;
        case KEY_HOTAIR_AIR_MIN: RaiseAirToEventMinimum(screen); break;
        case KEY_HOTAIR_EVENT: ShowEvent(screen); break;
        // Leaves the settings as they are and only reports the cool-down to the caller.
        case KEY_HOTAIR_COOL: return 2;
        default: break;
    }
    return 0;
}
