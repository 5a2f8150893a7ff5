/*
 * Exercises ComPortRing as a bounded byte queue: Store keeps what fits and returns that count,
 * Take hands bytes out in the order they came, and Pending tells how many wait. The cases fill the
 * ring, drive it past its end and clear it, comparing contents as well as counts.
 */
#include "link/internal/com_port_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

std::vector<std::uint8_t> Pattern(std::size_t length, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(length);
    // i * 7 alone would repeat every 256 bytes. The i / 251 term breaks that period, so a block
    // moved by 256 bytes does not pass for the right one.
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + seed + i / 251);
    return bytes;
}

TEST(ComPortRing, AFullRingDropsNewBytesAndKeepsUnreadOnes) {
    auto ring = std::make_unique<ComPortRing>();
    const std::vector<std::uint8_t> sent = Pattern(ComPortRing::kSize + 100, 3);
    EXPECT_EQ(ring->Store(sent), ComPortRing::kSize);
    EXPECT_EQ(ring->Pending(), ComPortRing::kSize);
    const std::uint8_t more[] = {1, 2, 3};
    EXPECT_EQ(ring->Store(more), 0U);

    std::vector<std::uint8_t> first(10);
    EXPECT_EQ(ring->Take(first), 10U);
    EXPECT_EQ(ring->Store(Pattern(20, 9)), 10U);  // room for only the ten taken

    std::vector<std::uint8_t> rest(ComPortRing::kSize + 50);
    ASSERT_EQ(ring->Take(rest), ComPortRing::kSize);
    rest.resize(ComPortRing::kSize);
    // What remains is the first fill without the ten bytes taken, followed by the ten late ones.
    // The 100 bytes beyond the ring's size never appear.
    std::vector<std::uint8_t> expected(sent.begin() + 10, sent.begin() + ComPortRing::kSize);
    const std::vector<std::uint8_t> late = Pattern(10, 9);
    expected.insert(expected.end(), late.begin(), late.end());
    EXPECT_EQ(first, std::vector<std::uint8_t>(sent.begin(), sent.begin() + 10));
    EXPECT_EQ(rest, expected);
}

TEST(ComPortRing, BytesSurviveTheIndexWrappingPastTheEnd) {
    auto ring = std::make_unique<ComPortRing>();
    std::vector<std::uint8_t> out(40000);
    // Four rounds pass 160,000 bytes through the ring, far more than it holds at once, so its
    // positions have to come round to the start.
    for (std::uint8_t seed = 0; seed < 4; ++seed) {
        const std::vector<std::uint8_t> sent = Pattern(out.size(), seed);
        ASSERT_EQ(ring->Store(sent), sent.size());
        ASSERT_EQ(ring->Take(out), sent.size());
        EXPECT_EQ(out, sent) << static_cast<int>(seed);
        EXPECT_EQ(ring->Pending(), 0U);
    }
}

TEST(ComPortRing, TakeStopsAtWhatIsPendingAndClearDropsIt) {
    auto ring = std::make_unique<ComPortRing>();
    std::vector<std::uint8_t> out(8);
    EXPECT_EQ(ring->Take(out), 0U);

    ASSERT_EQ(ring->Store(Pattern(20, 1)), 20U);
    EXPECT_EQ(ring->Take(out), 8U);
    EXPECT_EQ(ring->Pending(), 12U);

    ring->Clear();
    EXPECT_EQ(ring->Pending(), 0U);
    const std::vector<std::uint8_t> next = Pattern(3, 5);
    ASSERT_EQ(ring->Store(next), 3U);
    out.resize(3);
    EXPECT_EQ(ring->Take(out), 3U);
    EXPECT_EQ(out, next);
}

}  // namespace
