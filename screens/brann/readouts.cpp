#include "screens/brann/readouts.h"

#include "gfx/digit_fonts_565.h"
#include "lcd/display_cache.h"
#include "lcd/panel.h"

namespace brann {

void DrawReadout(const Readout& readout, std::uint32_t value, std::uint16_t fg, std::uint16_t bg) {
    char text[24];
    readout.format(text, sizeof text, value, readout.suffix);
    readout.font(readout.x, readout.y, text, fg, bg);
}

void Digits28x30(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    std::uint16_t width = 0;
    for (const char* c = text; *c != 0; ++c) {
        const bool digit = *c >= '0' && *c <= '9';
        width = static_cast<std::uint16_t>(width + (digit ? 28 : *c == '.' ? 12 : 24));
    }
    LcdFill565(x, static_cast<std::uint16_t>(y + 28), width, 2, bg);
    Gfx28x30Digits565(x, y, text, fg, bg);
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
