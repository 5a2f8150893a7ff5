#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "link/internal/byte_ring.h"

namespace {

// The HID reader stores records of 65 bytes, which do not divide the ring: a record that finds
// too little room must be dropped whole, or every record after it is read out of step.
TEST(ByteRing, AFullRingDropsAWholeRecordAndKeepsTheOthersInStep) {
    constexpr std::size_t kRecord = 65;
    const auto ring = std::make_unique<ByteRing>();
    std::array<std::uint8_t, kRecord> record{};
    std::size_t stored = 0;
    for (;; ++stored) {
        record.fill(static_cast<std::uint8_t>(stored));
        if (!ring->push(record.data(), record.size())) break;
    }
    EXPECT_EQ(stored, ByteRing::kSize / kRecord);
    EXPECT_EQ(ring->available(), stored * kRecord) << "nothing of the dropped record is kept";

    // Room for one more once one is read.
    ASSERT_TRUE(ring->pop(record.data(), record.size()));
    record.fill(0xAA);
    ASSERT_TRUE(ring->push(record.data(), record.size()));
    for (std::size_t i = 1; i <= stored; ++i) {
        ASSERT_TRUE(ring->pop(record.data(), record.size()));
        const std::uint8_t expected = i == stored ? 0xAA : static_cast<std::uint8_t>(i);
        EXPECT_EQ(record.front(), expected) << i;
        EXPECT_EQ(record.back(), expected) << i;
    }
    EXPECT_FALSE(ring->pop(record.data(), 1));
}

}  // namespace
