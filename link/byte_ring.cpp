/*
 * Passes bytes from one writing thread to one reading thread through a ring without a lock. Each
 * side stores only its own counter, and acquire and release order the byte copies around them.
 */
#include "link/internal/byte_ring.h"

bool ByteRing::push(const std::uint8_t* data, std::size_t length) {
    std::uint32_t write = writeCount_.load(std::memory_order_relaxed);
    const std::uint32_t read = readCount_.load(std::memory_order_acquire);
    // The counters run on and wrap at 32 bits; their unsigned difference stays the fill level. A
    // block that does not fit whole is refused.
    if (kSize - (write - read) < length) return false;
    for (std::size_t i = 0; i < length; ++i) bytes_[(write++) & (kSize - 1)] = data[i];
    writeCount_.store(write, std::memory_order_release);
    return true;
}

std::uint32_t ByteRing::available() const {
    return writeCount_.load(std::memory_order_acquire) - readCount_.load(std::memory_order_relaxed);
}

bool ByteRing::pop(std::uint8_t* out, std::size_t length) {
    std::uint32_t read = readCount_.load(std::memory_order_relaxed);
    const std::uint32_t write = writeCount_.load(std::memory_order_acquire);
    if (write - read < length) return false;
    for (std::size_t i = 0; i < length; ++i) out[i] = bytes_[(read++) & (kSize - 1)];
    // Released after the copy, so the writer cannot overwrite bytes still being read.
    readCount_.store(read, std::memory_order_release);
    return true;
}

std::uint32_t ByteRing::discard() {
    const std::uint32_t read = readCount_.load(std::memory_order_relaxed);
    const std::uint32_t write = writeCount_.load(std::memory_order_acquire);
    readCount_.store(write, std::memory_order_release);
    return write - read;
}

void ByteRing::reset() {
    // Neither side may be running here.
    writeCount_.store(0, std::memory_order_relaxed);
    readCount_.store(0, std::memory_order_relaxed);
}
