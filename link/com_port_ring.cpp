/*
 * Keeps received bytes in a ring that one writer fills and one reader empties without a lock.
 * Store and Take share two running counts, writeCount_ and readCount_, which are masked only to
 * find a position, so kSize must be a power of two. Each side stores its own count after its copy
 * and reads the other's with acquire, so bytes are visible before they are counted.
 */
#include "link/internal/com_port_ring.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kIndexMask = ComPortRing::kSize - 1;

}  // namespace

// Stores what fits and drops the rest; the result says how many bytes were taken. The subtraction
// stays right when the counts wrap: write 5 and read 0xFFFFFFFB leave 10 in use.
std::size_t ComPortRing::Store(std::span<const std::uint8_t> bytes) {
    const std::uint32_t write = writeCount_.load(std::memory_order_relaxed);
    // Acquire: the reader has finished copying out the bytes it released.
    const std::uint32_t used = write - readCount_.load(std::memory_order_acquire);
    const std::size_t count = std::min<std::size_t>(bytes.size(), kSize - used);
    if (count == 0) return 0;
    const std::uint32_t start = write & kIndexMask;
    // A run past the end continues at position 0: with 3 places left, 8 bytes split into 3 and 5.
    const std::size_t first = std::min<std::size_t>(count, kSize - start);
    std::memcpy(bytes_.data() + start, bytes.data(), first);
    std::memcpy(bytes_.data(), bytes.data() + first, count - first);
    writeCount_.store(write + static_cast<std::uint32_t>(count), std::memory_order_release);
    return count;
}

std::size_t ComPortRing::Take(std::span<std::uint8_t> out) {
    const std::uint32_t read = readCount_.load(std::memory_order_relaxed);
    const std::uint32_t pending = writeCount_.load(std::memory_order_acquire) - read;
    const std::size_t count = std::min<std::size_t>(out.size(), pending);
    if (count == 0) return 0;
    const std::uint32_t start = read & kIndexMask;
    const std::size_t first = std::min<std::size_t>(count, kSize - start);
    std::memcpy(out.data(), bytes_.data() + start, first);
    std::memcpy(out.data() + first, bytes_.data(), count - first);
    // Release comes after both copies, since the writer may overwrite these places once it sees
    // the new count.
    readCount_.store(read + static_cast<std::uint32_t>(count), std::memory_order_release);
    return count;
}

std::uint32_t ComPortRing::Pending() const {
    return writeCount_.load(std::memory_order_acquire) - readCount_.load(std::memory_order_relaxed);
}

std::uint32_t ComPortRing::Room() const {
    return kSize - (writeCount_.load(std::memory_order_relaxed) - readCount_.load(std::memory_order_acquire));
}

// Discards pending bytes by moving readCount_ up to writeCount_. It stores the reader's count, so
// it must not overlap a Take.
void ComPortRing::Clear() {
    readCount_.store(writeCount_.load(std::memory_order_acquire), std::memory_order_release);
}
