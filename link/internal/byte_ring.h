#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

// The 64 KiB ring between one writer thread and one reader thread, indexed by the low 16
// bits of two free-running counts. When full, new bytes are dropped: unread ones are kept.
// A push is stored whole or not at all, so records of a fixed length are never cut.
class ByteRing {
public:
    static constexpr std::uint32_t kSize = 65536;

    // False (nothing stored) when fewer than length bytes are free.
    bool push(const std::uint8_t* data, std::size_t length);
    std::uint32_t available() const;
    // Copies and consumes length bytes; false (nothing consumed) when fewer are there.
    bool pop(std::uint8_t* out, std::size_t length);
    // The reader's side: drops every byte stored so far; the bytes dropped.
    std::uint32_t discard();
    // Only while neither thread uses the ring.
    void reset();

private:
    std::array<std::uint8_t, kSize> bytes_{};
    std::atomic<std::uint32_t> writeCount_{0};
    std::atomic<std::uint32_t> readCount_{0};
};
