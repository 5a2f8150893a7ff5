/*
 * Carries out the shared keys on the shared settings, with a beep and a toast for each. Recall,
 * store and the output key also start the save delay; the knob step and lock keys leave it alone.
 * Drawing is left to the calling screen.
 */
#include "screens/6240/key_actions.h"

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/common/screen_pass.h"
#include "screens/common/toast.h"

namespace {

constexpr std::uint16_t kSaveDelayTicks = 10;
constexpr std::int32_t kToastNote = 0;
constexpr std::int32_t kToastState = 1;

// Flips a 0/1 setting and returns its new value.
bool Toggle(platform::SharedValue<std::uint8_t>& setting) {
    // Any nonzero value counts as on, so a 2 would go to 0, not to 1.
    const bool on = setting == 0;
    setting = on ? 1 : 0;
    return on;
}

}  // namespace

void RecallMemory(std::size_t memory) {
    g_SetVoltage = g_MemoryVolt[memory].load();
    g_SetCurrent = g_MemoryCurr[memory].load();
    KeyBeep();
    // Set anew at each change, so the countdown starts over when keys follow one another.
    g_SaveDelay = kSaveDelayTicks;
    ToastPost(22, kToastNote);
}

void StoreMemory(std::size_t memory) {
    g_MemoryVolt[memory] = g_SetVoltage.load();
    g_MemoryCurr[memory] = g_SetCurrent.load();
    g_SaveDelay = kSaveDelayTicks;
    KeyBeep();
    ToastPost(23, kToastNote);
}

void ToggleOutput() {
    g_SaveDelay = kSaveDelayTicks;
    const bool on = g_OutputOn == 0;
    g_OutputOn = on ? 1 : 0;
    KeyBeep();
    // The toast tells the new state, 14 for on and 15 for off.
    ToastPost(on ? 14 : 15, kToastState);
}

void ToggleVoltageKnobStep() {
    const bool coarse = Toggle(g_VoltKnobStep);
    KeyBeep();
    ToastPost(coarse ? 4 : 3, kToastState);
}

void ToggleVoltageKnobLock() {
    const bool locked = Toggle(g_VoltKnobLock);
    KeyBeep();
    ToastPost(locked ? 0 : 1, kToastState);
}

void ToggleCurrentKnobLock() {
    const bool locked = Toggle(g_CurrKnobLock);
    KeyBeep();
    ToastPost(locked ? 7 : 8, kToastState);
}
