/*
 * Delays a settings store: a g_SaveDelay of 5 stores on the fifth call, and raising it again
 * before then postpones the store.
 */
#include "screens/common/save_countdown.h"

#include "lcd/hardware_hooks.h"
#include "lcd/screen_control.h"

void CountDownSaveDelay(void (*store)()) {
    if (g_SaveDelay == 0) return;
    --g_SaveDelay;
    if (g_SaveDelay == 0) store();
}

void CountDownSaveDelay() { CountDownSaveDelay(SaveSettingsHook); }
