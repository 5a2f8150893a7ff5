#pragma once

#include <array>
#include <cstdint>

// The factory adjust's state, forgotten on every entry.
struct HotAir617AdjustState {
    std::array<std::int32_t, 2> code{};  // the two access-code numbers, 0..99
    bool unlocked = false;
    std::int32_t row = 0;                    // 0 external sensor, 1 inner sensor, 2 mains voltage
    std::array<std::int32_t, 3> adjusted{};  // in row order
    std::int32_t messageCountdown = 0;       // 500 ms ticks
};

constexpr std::int32_t kHotAirAdjustRowCount = 3;
constexpr std::array<std::int32_t, 2> kHotAirAccessCode = {61, 17};

HotAir617AdjustState& HotAirAdjustState();

// The raw value of a row, as the sensors give it now.
std::int32_t HotAirAdjustRaw(std::int32_t row);
