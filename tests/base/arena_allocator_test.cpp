/*
 * Exercises an allocator that hands out blocks of a 1024-byte buffer, and the memory and string
 * helpers beside it. The arena starts as one free block; requests are cut from the end of a free
 * block, and releases join free neighbours again. The tests follow this through freeBlockSizes(),
 * whose sizes include the header and come in ascending order of size, not of address, and through
 * the returned pointers.
 */
#include "base/arena_allocator.h"
#include "base/arena_memory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Sizes = std::vector<std::size_t>;

class Arena : public ::testing::Test {
protected:
    // Declared before arena_, which takes the buffer as it is built: members are initialised in
    // declaration order.
    alignas(8) std::array<std::byte, 1024> buffer_{};
    BoundaryTagArena arena_{buffer_};

    std::size_t offsetOf(const void* p) const { return static_cast<std::size_t>(static_cast<const std::byte*>(p) - buffer_.data()); }
};

TEST_F(Arena, RequestsAreRoundedWithTheHeaderToEightsOfAtLeast32) {
    struct Case {
        std::size_t request;
        std::size_t block;
    };
    // A block is the request plus an 8-byte header, rounded up to a multiple of 8 and never under
    // 32: 24 + 8 = 32 fits exactly, 25 + 8 = 33 becomes 40, and 100 + 8 = 108 becomes 112.
    const Case cases[] = {{0, 32}, {1, 32}, {24, 32}, {25, 40}, {32, 40}, {100, 112}};
    for (const Case& c : cases) {
        alignas(8) std::array<std::byte, 1024> buffer{};
        BoundaryTagArena arena(buffer);
        void* p = arena.allocate(c.request);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(arena.freeBlockSizes(), Sizes{1024 - c.block}) << c.request;
        // Cut from the end of the free block: the payload follows its header there.
        EXPECT_EQ(static_cast<std::byte*>(p) - buffer.data(), static_cast<std::ptrdiff_t>(1024 - c.block + 8));
    }
}

TEST_F(Arena, BlockIsTakenWholeWhenTheRestWouldBeTooSmall) {
    // The block needs 992 + 8 = 1000 bytes. The 24 left over are below the 32-byte minimum, so the
    // whole buffer goes to this request and nothing is free afterwards.
    void* big = arena_.allocate(1024 - 8 - 24);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(offsetOf(big), 8u);
    EXPECT_TRUE(arena_.freeBlockSizes().empty());
    EXPECT_EQ(arena_.allocate(1), nullptr);
}

TEST_F(Arena, FreeMergesWithBothNeighbours) {
    void* a = arena_.allocate(100);  // 112, at the end
    void* b = arena_.allocate(50);   // 64
    void* c = arena_.allocate(20);   // 32
    ASSERT_TRUE(a && b && c);
    // From low to high addresses the buffer now holds 816 free bytes, then c, b and a.
    EXPECT_EQ(arena_.freeBlockSizes(), Sizes{1024 - 112 - 64 - 32});
    arena_.release(a);
    EXPECT_EQ(arena_.freeBlockSizes(), (Sizes{112, 816}));
    arena_.release(c);  // joins the big block before it
    EXPECT_EQ(arena_.freeBlockSizes(), (Sizes{112, 848}));
    arena_.release(b);  // joins both sides
    EXPECT_EQ(arena_.freeBlockSizes(), Sizes{1024});
    EXPECT_NE(arena_.allocate(1024 - 8), nullptr);
}

// The two 8-byte requests stay allocated as walls, so the released 64 and 128 blocks cannot merge
// with each other or with the large free block.
TEST_F(Arena, SmallestFittingHoleIsUsed) {
    std::vector<void*> blocks;
    for (std::size_t request : {56u, 8u, 120u, 8u}) blocks.push_back(arena_.allocate(request));  // 64, 32, 128, 32
    arena_.release(blocks[0]);
    arena_.release(blocks[2]);
    const Sizes holes = arena_.freeBlockSizes();
    EXPECT_EQ(holes, (Sizes{64, 128, 1024 - 256}));
    void* p = arena_.allocate(40);  // 48 bytes: cut from the 64 hole, whose 16 rest is too small
    EXPECT_EQ(p, blocks[0]);
    EXPECT_EQ(arena_.freeBlockSizes(), (Sizes{128, 1024 - 256}));
}

TEST_F(Arena, StrayReleasesAreIgnored) {
    void* p = arena_.allocate(16);
    arena_.release(p);
    // Besides this second release, a pointer inside the freed block, a null pointer and an address
    // outside the buffer must all leave the free list as it was.
    arena_.release(p);
    arena_.release(static_cast<std::byte*>(p) + 8);
    arena_.release(nullptr);
    int outside = 0;
    arena_.release(&outside);
    EXPECT_EQ(arena_.freeBlockSizes(), Sizes{1024});
}

TEST(ArenaMemory, MoveHandlesOverlapBothWays) {
    std::string forward = "abcdefgh";
    // The target starts inside the source, so a copy running upwards would read bytes it had
    // already overwritten; the second case is the same hazard for a copy running downwards.
    ArenaMove(forward.data() + 2, forward.data(), 5);
    EXPECT_EQ(forward, "ababcdeh");
    std::string backward = "abcdefgh";
    ArenaMove(backward.data(), backward.data() + 2, 5);
    EXPECT_EQ(backward, "cdefgfgh");
    std::array<char, 4> filled{};
    ArenaFill(filled.data(), 'z', 3);
    EXPECT_EQ(std::string(filled.data()), "zzz");
}

TEST(ArenaMemory, CopyStringIsBoundedAndReturnsTheSourceLength) {
    struct Case {
        std::size_t n;
        const char* copied;
    };
    // n counts the terminator: 4 leaves room for "abc". The result is the source length even when
    // the copy is cut, which lets a caller detect truncation. With n = 0 not even a terminator is
    // written.
    const Case cases[] = {{1, ""}, {4, "abc"}, {6, "abcde"}, {10, "abcde"}};
    for (const Case& c : cases) {
        std::array<char, 10> out;
        out.fill('#');
        EXPECT_EQ(ArenaCopyString(out.data(), "abcde", c.n), 5u);
        EXPECT_STREQ(out.data(), c.copied);
    }
    char untouched = '#';
    EXPECT_EQ(ArenaCopyString(&untouched, "abc", 0), 3u);
    EXPECT_EQ(untouched, '#');
}

}  // namespace
