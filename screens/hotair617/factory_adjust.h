#pragma once

#include <cstdint>

// Screen 4, the factory adjust: behind a two-number access code, the two temperature sensors
// and the mains voltage are set against their raw values and their offsets stored.
std::int32_t HotAir617FactoryAdjust();

// The Save step: refused while locked or with a value too far from its raw one (a beep and a
// message each); else the three offsets and the calibration marker stored.
void HotAir617AdjustSave();

// The 500 ms work: the raw and displayed columns, and the message's countdown.
void HotAir617AdjustTick();

// What a successful adjust writes to g_HotAirCalMarker.
constexpr std::uint32_t kHotAirCalMarkerValid = 0x5A17C0DE;
