/*
 * Walks a ring of samples in g_WaveSamples16 and joins neighbouring ones with lines.
 */
#include "screens/ossel/sample_ring.h"

#include "gfx/lines_565.h"
#include "lcd/shared_readings.h"

namespace ossel {

std::uint16_t NextRingIndex(std::uint16_t index, std::size_t ring) {
    // In the ring of 5520, index 5519 is followed by 0.
    return static_cast<std::uint16_t>(index + 1u >= ring ? 0 : index + 1u);
}

void DrawRingTrace(std::size_t start, std::uint32_t count, std::size_t ring, TraceRow row, std::uint8_t scale,
                   std::uint16_t colour) {
    std::size_t at = start;
    // The first sample is read whatever the count, so `start` must lie inside the ring; a count of
    // 0 or 1 then draws no line.
    std::uint16_t previous = row(scale, g_WaveSamples16[at]);
    for (std::uint16_t k = 1; k < count; ++k) {
        at = NextRingIndex(static_cast<std::uint16_t>(at), ring);
        const std::uint16_t next = row(scale, g_WaveSamples16[at]);
        GfxLine565(static_cast<std::uint16_t>(19 + k), previous, static_cast<std::uint16_t>(20 + k), next, colour);
        previous = next;
    }
}

}  // namespace ossel
