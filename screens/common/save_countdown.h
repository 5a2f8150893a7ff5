#pragma once

// The settings-store countdown, run by a screen on each 200 ms tick it serves: g_SaveDelay
// falls by one while non-zero, and the store hook runs when it passes from 1 to 0.
void CountDownSaveDelay(void (*store)());
void CountDownSaveDelay();  // with SaveSettingsHook
