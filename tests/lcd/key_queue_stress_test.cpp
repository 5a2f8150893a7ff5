#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "lcd/key_queue.h"

namespace {

// One producer pushes a rising sequence of codes (1..255, repeating) while the consumer
// pops and now and then clears. Every key that comes out must be one that was pushed, in
// push order, never a stale slot.
TEST(KeyQueueStress, PushPopAndClearFromTwoThreads) {
    g_KeyWriteIndex.store(0xFFFFFF00u);  // cross the 2^32 wrap during the run
    g_KeyReadIndex.store(0xFFFFFF00u);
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

    std::uint32_t popped = 0;
    int last = -1;
    bool orderKept = true;
    for (std::uint32_t pass = 0;; ++pass) {
        const bool done = producerDone.load(std::memory_order_acquire);
        const std::uint8_t key = PopKey();
        if (key != 0) {
            ++popped;
            // Between two clears the codes rise by one from key to key.
            if (last >= 0 && key != last % 255 + 1) orderKept = false;
            last = key;
        } else if (done) {
            break;
        }
        if (pass % 997 == 0) {
            ClearKeyQueue();
            last = -1;
        }
    }
    producer.join();
    EXPECT_TRUE(orderKept);
    EXPECT_GT(popped, 0u);
    EXPECT_LE(popped, kPushes);
    EXPECT_EQ(PopKey(), 0);
}

}  // namespace
