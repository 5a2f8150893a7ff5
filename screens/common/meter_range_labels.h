#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The scale labels of the power supplies' current meters: five a range, one fifth of full
// scale apart (positions 40, 80, 120, 160 and 200), and the unit beside the hub: mA for ranges
// 0..2, A for 3..5.
constexpr std::size_t kMeterRangeCount = 6;
constexpr std::size_t kMeterLabelsPerRange = 5;
constexpr std::uint16_t kMeterUnitX = 148;
constexpr std::uint16_t kMeterUnitY = 80;

struct MeterRangeLabel {
    std::uint16_t x;
    std::uint16_t y;
    const std::uint8_t* image;
};

using MeterRangeLabels = std::array<MeterRangeLabel, kMeterLabelsPerRange>;

// Null for a range the meters do not have.
const MeterRangeLabels* MeterLabelsOf(std::uint8_t range);
const std::uint8_t* MeterUnitOf(std::uint8_t range);
