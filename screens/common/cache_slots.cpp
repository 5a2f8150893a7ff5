/*
 * Compares a reading with the value its slot keeps and stores it when the answer is to draw, so
 * slow drift adds up until it shows.
 */
#include "screens/common/cache_slots.h"

#include "base/abs_diff.h"
#include "lcd/display_cache.h"

// With 100 kept and `beyond` 5, 105 is refused and 100 stays; 106 is then taken and kept.
bool MovedU16(std::size_t slot, std::uint16_t value, std::uint16_t beyond) {
    const std::uint16_t last = g_DisplayCache.u16(slot);
    if (last != kNothingDrawn16 && AbsDiff16(value, last) <= beyond) return false;
    g_DisplayCache.setU16(slot, value);
    return true;
}

bool MovedU32(std::size_t slot, std::uint32_t value, std::uint32_t beyond) {
    const std::uint32_t last = g_DisplayCache.u32(slot);
    if (last != kNothingDrawn32 && AbsDiff(value, last) <= beyond) return false;
    g_DisplayCache.setU32(slot, value);
    return true;
}

void ForgetU16(std::size_t slot) { g_DisplayCache.setU16(slot, kNothingDrawn16); }
void ForgetU32(std::size_t slot) { g_DisplayCache.setU32(slot, kNothingDrawn32); }
