#pragma once

#include <cstddef>
#include <cstdint>

#include "lcd/shared_settings.h"

// The presets M1..M3 as {temperature, air} pairs of g_HotAirPresets.
constexpr std::size_t kHotAirPresetCount = 3;

inline SharedValue<std::int32_t>& HotAirPresetTemp(std::size_t preset) { return g_HotAirPresets[2 * preset]; }
inline SharedValue<std::int32_t>& HotAirPresetAir(std::size_t preset) { return g_HotAirPresets[2 * preset + 1]; }
