/*
 * Remembers in the display cache what each readout last showed, so that callers can skip drawing
 * an unchanged value.
 */
#include "screens/drell/readout_slots.h"

#include "lcd/display_cache.h"

namespace drell::readout_slots {

namespace {

constexpr std::uint8_t kNotDrawn = 0xFF;
constexpr std::uint8_t kDrawn = 0;

}  // namespace

std::optional<std::uint32_t> Drawn(Slot slot) {
    if (g_DisplayCache.byte(slot.at) == kNotDrawn) return std::nullopt;
    return slot.wide ? g_DisplayCache.u32(slot.at + 1) : g_DisplayCache.u16(slot.at + 1);
}

// The value starts one byte after the mark. A narrow slot keeps only the low 16 bits, so a larger
// value would never compare equal to what Drawn returns.
void NoteDrawn(Slot slot, std::uint32_t value) {
    if (slot.wide) {
        g_DisplayCache.setU32(slot.at + 1, value);
    } else {
        g_DisplayCache.setU16(slot.at + 1, static_cast<std::uint16_t>(value));
    }
    g_DisplayCache.setByte(slot.at, kDrawn);
}

void Forget(Slot slot) { g_DisplayCache.setByte(slot.at, kNotDrawn); }

}  // namespace drell::readout_slots
