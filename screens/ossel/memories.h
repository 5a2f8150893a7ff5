#pragma once

#include <cstddef>
#include <cstdint>

// Memories M1..M4 of the Complex and Digits screens: the first four {mV, mA} pairs of
// g_MemoryPairs.
namespace ossel {

constexpr std::size_t kScreenMemories = 4;

std::uint16_t MemoryVoltage(std::size_t memory);
std::uint16_t MemoryCurrent(std::size_t memory);
// Both set points from the memory.
void RecallMemory(std::size_t memory);
// The memory takes both set points.
void StoreMemory(std::size_t memory);

}  // namespace ossel
