#pragma once

#include <cstdint>

// What the Ossel readouts keep beside the shared readout field: the field of a readout text
// in ASCII font 0, and the readings as the display cache holds them.
namespace ossel {

// The texts of FormatReadout in ASCII font 0 (6 x 12 cells): six characters at most.
constexpr std::uint16_t kReadout6x12Width = 6 * 6;

// A reading as a display-cache slot keeps it: never within 2 of the emptied slot's 0xFFFFFFFF,
// so that a readout redrawn on a change (or on one of more than 2) draws any first reading,
// a faulty 0xFFFFFFFF too (FormatReadout shows them all alike).
constexpr std::uint32_t kEmptiedSlot = 0xFFFFFFFFu;
constexpr std::uint32_t kLargestKey = kEmptiedSlot - 3;
constexpr std::uint32_t CacheKey(std::uint32_t value) { return value < kLargestKey ? value : kLargestKey; }

// mA x mV / 1000 in 64 bits, saturating at the largest cache key.
std::uint32_t PowerMilliwatts(std::uint32_t milliamps, std::uint32_t millivolts);

}  // namespace ossel
