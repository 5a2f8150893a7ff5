/*
 * Copies voltage and current between g_MemoryPairs and the set points. Memory m has its voltage at
 * index 2m and its current at 2m + 1, so memory 3 uses entries 6 and 7.
 */
#include "screens/ossel/memories.h"

#include "lcd/shared_settings.h"

namespace ossel {

std::uint16_t MemoryVoltage(std::size_t memory) { return g_MemoryPairs[2 * memory]; }
std::uint16_t MemoryCurrent(std::size_t memory) { return g_MemoryPairs[2 * memory + 1]; }

void RecallMemory(std::size_t memory) {
    g_SetVoltage = MemoryVoltage(memory);
    g_SetCurrent = MemoryCurrent(memory);
}

void StoreMemory(std::size_t memory) {
    g_MemoryPairs[2 * memory] = g_SetVoltage.load();
    g_MemoryPairs[2 * memory + 1] = g_SetCurrent.load();
}

}  // namespace ossel
