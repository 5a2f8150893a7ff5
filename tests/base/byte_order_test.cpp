/*
 * Checks integer writers and readers of both byte orders, and the in-place swapping of bytes
 * within larger units. Both tests walk a table of cases, so a new width or size code needs just
 * another row.
 */
#include "base/byte_order.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ByteOrder, WritersStoreTheRightBytesAndReadersGetThemBack) {
    struct Case {
        const char* name;
        std::uint32_t value;
        // Plain function pointers: the 32-bit functions fit directly, while the narrower ones are
        // wrapped in lambdas without captures that cast the value down and widen it again on
        // reading.
        int (*write)(std::uint8_t*, std::uint32_t);
        std::uint32_t (*read)(const std::uint8_t*);
        Bytes bytes;
    };
    const Case cases[] = {
        {"U16Le", 0xA1B2, [](std::uint8_t* p, std::uint32_t v) { return WriteU16Le(p, static_cast<std::uint16_t>(v)); },
         [](const std::uint8_t* p) { return std::uint32_t{ReadU16Le(p)}; }, {0xB2, 0xA1}},
        {"U16Be", 0xA1B2, [](std::uint8_t* p, std::uint32_t v) { return WriteU16Be(p, static_cast<std::uint16_t>(v)); },
         [](const std::uint8_t* p) { return std::uint32_t{ReadU16Be(p)}; }, {0xA1, 0xB2}},
        {"U32Le", 0xA1B2C3D4, WriteU32Le, ReadU32Le, {0xD4, 0xC3, 0xB2, 0xA1}},
        {"U32Be", 0xA1B2C3D4, WriteU32Be, ReadU32Be, {0xA1, 0xB2, 0xC3, 0xD4}},
        {"U8", 0xA1, [](std::uint8_t* p, std::uint32_t v) { return WriteU8(p, static_cast<std::uint8_t>(v)); },
         [](const std::uint8_t* p) { return std::uint32_t{p[0]}; }, {0xA1}},
    };
    for (const Case& c : cases) {
        // One spare byte of 0xEE follows the expected length, to show that a writer does not run
        // past its own width.
        Bytes stored(c.bytes.size() + 1, 0xEE);
        EXPECT_EQ(c.write(stored.data(), c.value), static_cast<int>(c.bytes.size())) << c.name;
        EXPECT_EQ(Bytes(stored.begin(), stored.end() - 1), c.bytes) << c.name;
        EXPECT_EQ(stored.back(), 0xEE) << c.name;
        EXPECT_EQ(c.read(stored.data()), c.value) << c.name;
    }
}

TEST(ByteOrder, SwapBytes) {
    struct Case {
        int sizeCode;
        Bytes in;
        Bytes out;
    };
    // Codes 2 and 16 reverse pairs, 4 and 32 reverse groups of four, and 8 changes nothing. An
    // incomplete last group stays as it is: with code 32, six bytes become 4 3 2 1 and then 5 6,
    // not 6 5.
    const Case cases[] = {
        {16, {1, 2, 3, 4, 5, 6}, {2, 1, 4, 3, 6, 5}},
        {2, {1, 2, 3}, {2, 1, 3}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8}, {4, 3, 2, 1, 8, 7, 6, 5}},
        {32, {1, 2, 3, 4, 5, 6}, {4, 3, 2, 1, 5, 6}},
        {8, {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Bytes bytes = c.in;
        SwapBytes(bytes, c.sizeCode);
        EXPECT_EQ(bytes, c.out) << "code " << c.sizeCode;
    }
}

}  // namespace
