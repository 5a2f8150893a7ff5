/*
 * Both hooks return at once; the mode call ignores its arguments and yields 0.
 */
#include "lcd/hardware_hooks.h"

void SaveSettingsHook() {}

int SetHardwareMode(std::int32_t, std::int32_t, std::int32_t) { return 0; }
