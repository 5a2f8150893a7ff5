#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

// The 64 KiB receive ring of the serial port, indexed by the low 16 bits of free-running
// 32-bit counts. One writer (the reader thread) calls Store; one reader calls the rest.
class ComPortRing {
public:
    static constexpr std::uint32_t kSize = 65536;

    // Appends what fits and drops the rest, so unread bytes are never overwritten; the number stored.
    std::size_t Store(std::span<const std::uint8_t> bytes);

    // Moves up to out.size() pending bytes into out; the number taken.
    std::size_t Take(std::span<std::uint8_t> out);

    std::uint32_t Pending() const;

    // Bytes Store can take now; for the writer.
    std::uint32_t Room() const;

    // Drops every pending byte. Moves the read count up to the write count, which only the
    // writer changes.
    void Clear();

private:
    std::array<std::uint8_t, kSize> bytes_{};
    std::atomic<std::uint32_t> writeCount_{0};
    std::atomic<std::uint32_t> readCount_{0};
};
