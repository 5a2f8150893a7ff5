#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

// The last values drawn by the readouts of the running screen: 98 bytes of 16- and 32-bit
// slots at byte offsets each screen chooses. The firmware-update worker fills it from
// another thread, so each byte is atomic. Slots read and write little-endian.
class DisplayCache {
public:
    static constexpr std::size_t kSize = 98;

    void fill(std::uint8_t value);

    std::uint16_t u16(std::size_t offset) const;
    void setU16(std::size_t offset, std::uint16_t value);
    std::uint32_t u32(std::size_t offset) const;
    void setU32(std::size_t offset, std::uint32_t value);

    std::uint8_t byte(std::size_t offset) const { return bytes_[offset].load(std::memory_order_relaxed); }
    void setByte(std::size_t offset, std::uint8_t value) { bytes_[offset].store(value, std::memory_order_relaxed); }

private:
    std::array<std::atomic<std::uint8_t>, kSize> bytes_{};
};

extern DisplayCache g_DisplayCache;
