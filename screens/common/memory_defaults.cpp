/*
 * Fills g_MemoryPairs with five pairs of equal values: i = 2 writes 3000 to elements 4 and 5.
 */
#include "screens/common/memory_defaults.h"

#include <cstddef>
#include <cstdint>

#include "lcd/shared_settings.h"

void WriteMemoryPairDefaults() {
    for (std::size_t i = 0; i < 5; ++i) {
        const auto value = static_cast<std::uint16_t>(1000 * (i + 1));
        g_MemoryPairs[2 * i] = value;
        g_MemoryPairs[2 * i + 1] = value;
    }
}
