#pragma once

#include <cstddef>
#include <span>
#include <vector>

// A boundary-tag allocator over a caller's buffer. Each block starts with a header of two
// 32-bit words: the size with bit 0 "free" and bit 1 "previous block free", then the size's
// upper word. A free block also holds its list links and ends in a footer repeating its size,
// so a block being freed can find a free neighbour before it. Free blocks form one list in
// ascending size order. Blocks are multiples of 8 bytes and at least 32; payloads are 8-byte
// aligned. Not thread-safe.
class BoundaryTagArena {
public:
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kMinBlockSize = 32;

    explicit BoundaryTagArena(std::span<std::byte> buffer);

    // The first free block that fits is taken whole when less than kMinBlockSize would be
    // left, otherwise the request is cut from its end. Null when nothing fits.
    void* allocate(std::size_t bytes);

    // Frees a block and merges it with free neighbours. Null, foreign pointers and blocks
    // already free are ignored.
    void release(void* payload);

    // Sizes of the free blocks in list order.
    std::vector<std::size_t> freeBlockSizes() const;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t blockSize(std::size_t at) const;
    bool isFree(std::size_t at) const;
    bool isPreviousFree(std::size_t at) const;
    void setHeader(std::size_t at, std::size_t size, bool free, bool previousFree);
    void setPreviousFree(std::size_t at, bool previousFree);
    void setFooter(std::size_t at, std::size_t size);
    std::size_t footerBefore(std::size_t at) const;
    std::size_t link(std::size_t at, std::size_t slot) const;
    void setLink(std::size_t at, std::size_t slot, std::size_t value);
    bool isBlockStart(std::size_t at) const;

    void insertFree(std::size_t at);
    void removeFree(std::size_t at);

    std::byte* base_ = nullptr;
    std::size_t size_ = 0;
    std::size_t head_ = kNone;
};
