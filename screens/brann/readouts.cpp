#include "screens/brann/readouts.h"

#include "lcd/display_cache.h"
#include "lcd/panel.h"

namespace brann {

namespace {

// What a slot holds after the entry's fill. A faulty device sends these values too, so a slot
// that holds one is drawn again rather than taken as drawn.
constexpr std::uint16_t kNothingDrawn16 = 0xFFFF;
constexpr std::uint32_t kNothingDrawn32 = 0xFFFFFFFF;

}  // namespace

void DrawReadout(const Readout& readout, std::uint32_t value, std::uint16_t fg, std::uint16_t bg) {
    ::DrawReadout(readout.font, readout.format, readout.x, readout.y, value, readout.suffix, fg, bg);
}

void ClearReadout(const Readout& readout, std::uint16_t bg) {
    LcdFill565(readout.x, readout.y, ReadoutWidth(readout.font, readout.format, readout.suffix), readout.font.height,
               bg);
}

bool MovedU16(std::size_t slot, std::uint16_t value, std::uint16_t beyond) {
    const std::uint16_t last = g_DisplayCache.u16(slot);
    const auto gap = static_cast<std::uint16_t>(value > last ? value - last : last - value);
    if (last != kNothingDrawn16 && gap <= beyond) return false;
    g_DisplayCache.setU16(slot, value);
    return true;
}

bool MovedU32(std::size_t slot, std::uint32_t value, std::uint32_t beyond) {
    const std::uint32_t last = g_DisplayCache.u32(slot);
    const std::uint32_t gap = value > last ? value - last : last - value;
    if (last != kNothingDrawn32 && gap <= beyond) return false;
    g_DisplayCache.setU32(slot, value);
    return true;
}

void ForgetU16(std::size_t slot) { g_DisplayCache.setU16(slot, kNothingDrawn16); }
void ForgetU32(std::size_t slot) { g_DisplayCache.setU32(slot, kNothingDrawn32); }

}  // namespace brann
