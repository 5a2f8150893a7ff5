/*
 * Checks the CRC functions in three ways: against known check values, against a second
 * implementation over random data, and by feeding a sum back in to continue it. The SMBus helper,
 * which appends a check byte to a buffer, is compared with the bitwise CRC-8. The random tests use
 * fixed seeds, so a failure can be repeated.
 */
#include "base/checksums.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

namespace {

std::span<const std::uint8_t> bytesOf(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

constexpr std::string_view kCheckText = "123456789";

TEST(Checksums, CheckValuesOfTheNineDigits) {
    // The two 32-bit sums start differently: Crc32Update takes 0 for a new sum, while Crc32Mpeg2
    // expects the caller to pass all ones.
    EXPECT_EQ(Crc32Update(0, bytesOf(kCheckText)), 0xCBF43926u);
    EXPECT_EQ(Crc32Mpeg2(0xFFFFFFFFu, bytesOf(kCheckText)), 0x0376E6E7u);
    EXPECT_EQ(Crc8Bitwise(bytesOf(kCheckText)), 0xF4);
    EXPECT_EQ(Crc8Table(bytesOf(kCheckText)), 0xF4);
}

TEST(Checksums, SumsContinueAcrossPieces) {
    const auto all = bytesOf(kCheckText);
    EXPECT_EQ(Crc32Update(Crc32Update(0, all.first(4)), all.subspan(4)), Crc32Update(0, all));
    EXPECT_EQ(Crc32Mpeg2(Crc32Mpeg2(0xFFFFFFFFu, all.first(5)), all.subspan(5)), Crc32Mpeg2(0xFFFFFFFFu, all));
}

TEST(Checksums, Crc8BitwiseAndTableAgreeOverRandomData) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 to 299, so empty input can occur too.
        std::vector<std::uint8_t> data(random() % 300);
        for (auto& b : data) b = static_cast<std::uint8_t>(random());
        ASSERT_EQ(Crc8Bitwise(data), Crc8Table(data)) << "length " << data.size();
    }
}

TEST(Checksums, SmbusPecCoversAddressCommandAndData) {
    std::array<std::uint8_t, 1> noData{};
    EXPECT_EQ(AppendSmbusPec(0x61, noData, 0), 1u);
    // The caller passes the command, not the address: the byte 0x16 is put in front by
    // AppendSmbusPec itself and counts in the sum.
    const std::array<std::uint8_t, 2> addressAndCommand{0x16, 0x61};
    EXPECT_EQ(noData[0], Crc8Bitwise(addressAndCommand));

    std::array<std::uint8_t, 4> withData{0x34, 0x12, 0xEE, 0xEE};
    // Two data bytes are in use, so the check byte lands at index 2 and the new length is 3; the
    // last 0xEE must survive.
    EXPECT_EQ(AppendSmbusPec(0x09, withData, 2), 3u);
    const std::array<std::uint8_t, 4> covered{0x16, 0x09, 0x34, 0x12};
    EXPECT_EQ(withData[2], Crc8Bitwise(covered));
    EXPECT_EQ(withData[3], 0xEE);
}

TEST(Checksums, SmbusPecRefusesMissingBufferOrNoRoom) {
    EXPECT_EQ(AppendSmbusPec(0x61, {}, 0), 0u);
    std::array<std::uint8_t, 2> full{1, 2};
    // Both bytes are taken, leaving no place for the check byte: the result is 0 and the buffer is
    // unchanged.
    EXPECT_EQ(AppendSmbusPec(0x61, full, 2), 0u);
    EXPECT_EQ(full, (std::array<std::uint8_t, 2>{1, 2}));
}

// Shifts one message bit at a time into the register, the textbook serial form.
std::uint16_t crc16Serial(std::span<const std::uint8_t> data) {
    std::uint16_t reg = 0x84A9;
    for (std::uint8_t byte : data) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool in = ((byte >> bit) & 1) != 0;
            // Read before the shift, which pushes this bit out of the register. For a first
            // message bit of 0, the start 0x84A9 has its top bit set, so the two differ: the shift
            // gives 0x0952 and the XOR gives 0x4AFF.
            const bool top = (reg & 0x8000) != 0;
            reg = static_cast<std::uint16_t>(reg << 1);
            if (in != top) reg ^= 0x43AD;
        }
    }
    return reg;
}

TEST(Checksums, Crc16BoxMatchesTheSerialForm) {
    std::mt19937 random(11);
    // Empty input gives the start value; the loop below uses lengths from 1 to 100.
    EXPECT_EQ(Crc16Box({}), 0x84A9);
    for (int round = 0; round < 100; ++round) {
        std::vector<std::uint8_t> data(1 + random() % 100);
        for (auto& b : data) b = static_cast<std::uint8_t>(random());
        ASSERT_EQ(Crc16Box(data), crc16Serial(data));
    }
}

}  // namespace
