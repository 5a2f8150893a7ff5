#pragma once

#include <cstdint>

// Where the instruments reach their hardware; the PC has none, so both do nothing.
void SaveSettingsHook();
int SetHardwareMode(std::int32_t channel, std::int32_t mode, std::int32_t value);
