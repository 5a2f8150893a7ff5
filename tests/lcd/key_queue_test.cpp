/*
 * Drives the key queue from a single thread and checks the order of keys, the limit of sixteen
 * pending keys, the cut to one byte and the effect of a clear. Both indexes start out equal, which
 * is the empty state, and a pop that returns 0 means that nothing is pending.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/key_queue.h"

namespace {

class KeyQueue : public ::testing::Test {
protected:
    void SetUp() override { startAt(0); }
    // Equal indexes mean an empty queue wherever they stand, so a test can start just short of a
    // wrap.
    static void startAt(std::uint32_t index) {
        g_KeyWriteIndex.store(index);
        g_KeyReadIndex.store(index);
    }
};

TEST_F(KeyQueue, HoldsSixteenKeysInOrderAndDropsTheSeventeenth) {
    for (std::uint32_t k = 1; k <= 16; ++k) EXPECT_EQ(PushKey(k), 1) << k;
    EXPECT_EQ(PushKey(17), 0);
    for (std::uint32_t k = 1; k <= 16; ++k) EXPECT_EQ(PopKey(), k);
    EXPECT_EQ(PopKey(), 0);
}

TEST_F(KeyQueue, StoresTheLowByteOfTheCode) {
    PushKey(0x1FF);
    EXPECT_EQ(PopKey(), 0xFF);
}

TEST_F(KeyQueue, ClearDropsPendingKeysWithoutReplayingOldOnes) {
    for (std::uint32_t k = 1; k <= 5; ++k) PushKey(k);
    PopKey();
    ClearKeyQueue();
    EXPECT_EQ(PopKey(), 0);
    // The slots still hold the old codes; only the new key may come out.
    PushKey(9);
    EXPECT_EQ(PopKey(), 9);
    EXPECT_EQ(PopKey(), 0);
}

// The free-running indexes wrap past 65535 and 2^32 without changing the behaviour.
TEST_F(KeyQueue, BehavesTheSameAcrossIndexWraps) {
    // Both starts cross their limit after eight pushes: 0xFFF8 + 8 is 0x10000, and 0xFFFFFFF8 + 8
    // wraps to 0.
    for (std::uint32_t start : {0xFFF8u, 0xFFFFFFF8u}) {
        startAt(start);
        for (std::uint32_t k = 1; k <= 16; ++k) ASSERT_EQ(PushKey(k), 1) << start << " " << k;
        EXPECT_EQ(PushKey(99), 0) << start;
        for (std::uint32_t k = 1; k <= 16; ++k) ASSERT_EQ(PopKey(), k) << start;
        EXPECT_EQ(PopKey(), 0) << start;
        EXPECT_EQ(g_KeyWriteIndex.load(), start + 16);
    }
}

}  // namespace
