#pragma once

#include <cstddef>

// Byte offsets in g_DisplayCache written by SnapshotDisplayCache. Port group first, then
// the main output from kSnapMainGroup.
constexpr std::size_t kSnapQcVoltage = 0;     // u16, mV
constexpr std::size_t kSnapQcCurrent = 2;     // u16, mA
constexpr std::size_t kSnapQcSeconds = 4;     // u32
constexpr std::size_t kSnapQcEnergy = 8;      // u32, mW*s
constexpr std::size_t kSnapPdVoltage = 12;    // u16, mV
constexpr std::size_t kSnapPdCurrent = 14;    // u16, mA
constexpr std::size_t kSnapPdSeconds = 16;    // u32
constexpr std::size_t kSnapPdEnergy = 20;     // u32, mW*s
constexpr std::size_t kSnapMainGroup = 32;
constexpr std::size_t kSnapMainVoltage = kSnapMainGroup;  // u16, mV
constexpr std::size_t kSnapMainCurrent = 34;  // u32 from here on
constexpr std::size_t kSnapMainSeconds = 38;
constexpr std::size_t kSnapMainEnergy = 42;
constexpr std::size_t kSnapMainPower = 46;
constexpr std::size_t kSnapPdPower = 50;
constexpr std::size_t kSnapQcPower = 54;
constexpr std::size_t kSnapMainCharge = 58;
constexpr std::size_t kSnapEnd = 62;

// Copies the current readings into the cache's first slots. Nothing calls it yet.
void SnapshotDisplayCache();
