#include "screens/brann/readouts.h"

#include "lcd/display_cache.h"

namespace brann {

void DrawReadout(const Readout& readout, std::uint32_t value, std::uint16_t fg, std::uint16_t bg) {
    char text[24];
    readout.format(text, sizeof text, value, readout.suffix);
    readout.font(readout.x, readout.y, text, fg, bg);
}

bool MovedU16(std::size_t slot, std::uint16_t value, std::uint16_t beyond) {
    const std::uint16_t last = g_DisplayCache.u16(slot);
    const auto gap = static_cast<std::uint16_t>(value > last ? value - last : last - value);
    if (gap <= beyond) return false;
    g_DisplayCache.setU16(slot, value);
    return true;
}

bool MovedU32(std::size_t slot, std::uint32_t value, std::uint32_t beyond) {
    const std::uint32_t last = g_DisplayCache.u32(slot);
    const std::uint32_t gap = value > last ? value - last : last - value;
    if (gap <= beyond) return false;
    g_DisplayCache.setU32(slot, value);
    return true;
}

}  // namespace brann
