/*
 * Checks the error correcting code of a data block by flipping chosen bits and asking for a
 * repair. NandEccCorrect compares the stored code with one computed from the block as it is now.
 * It returns 0 for no error, 1 for a repaired data bit, 2 for a repaired code bit and -1 when it
 * cannot repair.
 */
#include "base/nand_ecc.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

using Block = std::array<std::uint8_t, kNandEccBlockSize>;
using Ecc = std::array<std::uint8_t, kNandEccSize>;

// A fixed seed gives the same bytes on each run, so a failure can be repeated.
Block randomBlock(unsigned seed) {
    std::mt19937 random(seed);
    Block block{};
    for (auto& b : block) b = static_cast<std::uint8_t>(random());
    return block;
}

Ecc eccOf(const Block& block) {
    Ecc ecc{};
    NandEccCompute(block, ecc);
    return ecc;
}

TEST(NandEcc, KnownCodes) {
    Block zeros{};
    // Parities of zero are stored inverted, which makes the code all ones.
    EXPECT_EQ(eccOf(zeros), (Ecc{0xFF, 0xFF, 0xFF}));
    Block oneBit{};
    oneBit[0] = 0x01;
    // Byte 0, bit 0: the even line parities (LP14..LP0) and CP0, CP2, CP4 flip.
    EXPECT_EQ(eccOf(oneBit), (Ecc{0xAA, 0xAA, 0xAB}));
}

TEST(NandEcc, CleanBlockReportsNoError) {
    Block block = randomBlock(1);
    Ecc read = eccOf(block);
    EXPECT_EQ(NandEccCorrect(block, read, eccOf(block)), 0);
}

TEST(NandEcc, CorrectsEverySingleDataBit) {
    const Block original = randomBlock(2);
    const Ecc stored = eccOf(original);
    for (int byte = 0; byte < kNandEccBlockSize; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            Block damaged = original;
            damaged[byte] ^= static_cast<std::uint8_t>(1u << bit);
            Ecc read = stored;
            // The third argument is computed before the call begins, so it describes the damaged
            // block and not the repaired one.
            ASSERT_EQ(NandEccCorrect(damaged, read, eccOf(damaged)), 1) << byte << ":" << bit;
            ASSERT_EQ(damaged, original) << byte << ":" << bit;
            ASSERT_EQ(read, stored);
        }
    }
}

TEST(NandEcc, SingleBitInTheStoredCodeIsRepaired) {
    Block block = randomBlock(3);
    const Ecc good = eccOf(block);
    for (int bit = 0; bit < 8 * kNandEccSize; ++bit) {
        Ecc read = good;
        read[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        const Block before = block;
        // The data is intact, so good is also the freshly computed code.
        ASSERT_EQ(NandEccCorrect(block, read, good), 2) << bit;
        ASSERT_EQ(read, good);
        ASSERT_EQ(block, before);
    }
}

TEST(NandEcc, DoubleErrorsAreUncorrectable) {
    const Block original = randomBlock(4);
    const Ecc stored = eccOf(original);
    struct Flip {
        int byte;
        int bit;
    };
    // The pairs share a byte, lie at opposite ends, share a bit number far apart, or share it in
    // neighbouring bytes.
    const std::array<std::array<Flip, 2>, 4> cases{{
        {{{0, 0}, {0, 1}}},
        {{{0, 0}, {255, 7}}},
        {{{17, 3}, {200, 3}}},
        {{{128, 5}, {129, 5}}},
    }};
    for (const auto& flips : cases) {
        Block damaged = original;
        for (const Flip& f : flips) damaged[f.byte] ^= static_cast<std::uint8_t>(1u << f.bit);
        const Block before = damaged;
        Ecc read = stored;
        EXPECT_EQ(NandEccCorrect(damaged, read, eccOf(damaged)), -1);
        // A block that cannot be repaired must not be altered further.
        EXPECT_EQ(damaged, before);
    }

    // One flip in the data and one in the code could each be repaired alone; together they must be
    // refused.
    Block dataAndCode = original;
    dataAndCode[9] ^= 0x10;
    Ecc read = stored;
    read[0] ^= 0x01;
    EXPECT_EQ(NandEccCorrect(dataAndCode, read, eccOf(dataAndCode)), -1);
}

}  // namespace
