/*
 * Builds the 16- and 32-bit slots out of single atomic bytes, the wide accessors resting on the
 * narrow ones. Atomicity ends at the byte: a slot read during another thread's fill can mix old
 * and new bytes.
 */
#include "lcd/display_cache.h"

DisplayCache g_DisplayCache;

void DisplayCache::fill(std::uint8_t value) {
    for (auto& b : bytes_) b.store(value, std::memory_order_relaxed);
}

// Offsets are not checked; the last byte of a slot must lie below kSize.
std::uint16_t DisplayCache::u16(std::size_t offset) const {
    return static_cast<std::uint16_t>(byte(offset) | (byte(offset + 1) << 8));
}

void DisplayCache::setU16(std::size_t offset, std::uint16_t value) {
    setByte(offset, static_cast<std::uint8_t>(value));
    setByte(offset + 1, static_cast<std::uint8_t>(value >> 8));
}

std::uint32_t DisplayCache::u32(std::size_t offset) const {
    return static_cast<std::uint32_t>(u16(offset)) | (static_cast<std::uint32_t>(u16(offset + 2)) << 16);
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
void DisplayCache::setU32(std::size_t offset, std::uint32_t value) {
    setU16(offset, static_cast<std::uint16_t>(value));
    setU16(offset + 2, static_cast<std::uint16_t>(value >> 16));
}
