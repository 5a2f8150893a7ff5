#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "lcd/key_queue.h"

namespace {

// One producer pushes a rising sequence of codes (1..255, repeating) while the consumer
// pops and now and then clears. The n-th push lands at index start + n, so every key that
// comes out must be the code pushed at its read index (never a stale slot, never one a clear
// dropped), and every push is taken or dropped exactly once: a clear drops what lies between
// the read index before it and after it.
TEST(KeyQueueStress, PushPopAndClearFromTwoThreads) {
    constexpr std::uint32_t kStart = 0xFFFFFF00u;  // cross the 2^32 wrap during the run
    g_KeyWriteIndex.store(kStart);
    g_KeyReadIndex.store(kStart);
    constexpr std::uint32_t kPushes = 200000;
    std::atomic<bool> producerDone{false};

    std::thread producer([&] {
        std::uint32_t n = 0;
        while (n < kPushes) {
            if (PushKey(n % 255 + 1) == 1) ++n;
            else std::this_thread::yield();
        }
        producerDone.store(true, std::memory_order_release);
    });

    std::uint32_t taken = 0;
    std::uint32_t dropped = 0;
    std::uint32_t misplaced = 0;
    for (std::uint32_t pass = 0;; ++pass) {
        const bool done = producerDone.load(std::memory_order_acquire);
        const std::uint32_t index = g_KeyReadIndex.load();
        const std::uint8_t key = PopKey();
        if (key != 0) {
            ++taken;
            if (key != (index - kStart) % 255 + 1) ++misplaced;
        } else if (done) {
            break;
        }
        if (pass % 997 == 0) {
            const std::uint32_t before = g_KeyReadIndex.load();
            ClearKeyQueue();
            dropped += g_KeyReadIndex.load() - before;
        }
    }
    producer.join();
    EXPECT_EQ(misplaced, 0u);
    EXPECT_GT(taken, 0u);
    EXPECT_EQ(taken + dropped, kPushes) << taken << " taken, " << dropped << " dropped";
    EXPECT_EQ(g_KeyWriteIndex.load() - kStart, kPushes);
    EXPECT_EQ(PopKey(), 0);
}

}  // namespace
