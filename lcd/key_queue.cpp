/*
 * A ring in which both indices only count up and are reduced to a slot number at each access.
 * Pushing a key also wakes the screen, and taking one notes work.
 */
#include "lcd/key_queue.h"

#include "lcd/screen_wake.h"

std::uint8_t g_KeyQueue[kKeyQueueSlots];
std::atomic<std::uint32_t> g_KeyWriteIndex{0};
std::atomic<std::uint32_t> g_KeyReadIndex{0};

namespace {

// Unsigned subtraction survives the wrap of the counters: write 2 and read 0xFFFFFFFE give 4.
std::uint32_t pending(std::uint32_t write, std::uint32_t read) { return (write - read) & 0xFFFFu; }

}  // namespace

void ClearKeyQueue() { g_KeyReadIndex.store(g_KeyWriteIndex.load(std::memory_order_acquire), std::memory_order_release); }

int PushKey(std::uint32_t code) {
    const std::uint32_t write = g_KeyWriteIndex.load(std::memory_order_relaxed);
    const std::uint32_t read = g_KeyReadIndex.load(std::memory_order_acquire);
    if (pending(write, read) >= kKeyQueueSlots) return 0;
    g_KeyQueue[write % kKeyQueueSlots] = static_cast<std::uint8_t>(code);
    g_KeyWriteIndex.store(write + 1, std::memory_order_release);
    // Comes after the index is published, so a woken screen thread can find the key.
    WakeScreen();
    return 1;
}

std::uint8_t PopKey() {
    const std::uint32_t read = g_KeyReadIndex.load(std::memory_order_relaxed);
    const std::uint32_t write = g_KeyWriteIndex.load(std::memory_order_acquire);
    if (pending(write, read) == 0) return 0;
    const std::uint8_t code = g_KeyQueue[read % kKeyQueueSlots];
    // Released only after the slot was read; earlier, the producer could overwrite it in a full
    // queue.
    g_KeyReadIndex.store(read + 1, std::memory_order_release);
    NoteScreenWork();
    return code;
}
