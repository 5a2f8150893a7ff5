/*
 * Hands out and takes back pieces of one buffer, keeping its bookkeeping inside that buffer as
 * offsets from base_. Blocks lie end to end, so a block's offset plus its size is the next block's
 * offset, or size_ after the last one. Allocation searches the free list and cuts a block from it;
 * release checks the pointer, joins free neighbours and puts the result back in the list. Both
 * must leave three things in agreement: a block's free bit, its place in the list, and the
 * previous-free bit of the block after it.
 */
#include "base/arena_allocator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t kFreeBit = 1u;
constexpr std::uint32_t kPreviousFreeBit = 2u;
// Block sizes are multiples of 8, so the low three bits of a stored size are spare and must be
// masked off when it is read.
constexpr std::uint32_t kFlagBits = 7u;
constexpr std::size_t kAlignment = 8;
// The links occupy bytes that are payload while the block is taken. Header, two links and footer,
// 8 bytes each, make up the 32-byte minimum.
constexpr std::size_t kNextSlot = 8;
constexpr std::size_t kPreviousSlot = 16;

// Copying through memcpy lets the header words and links be read from raw bytes without breaking
// the aliasing rules.
template <typename T>
T load(const std::byte* at) {
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

template <typename T>
void store(std::byte* at, T v) {
    std::memcpy(at, &v, sizeof v);
}

}  // namespace

BoundaryTagArena::BoundaryTagArena(std::span<std::byte> buffer) {
    const auto address = reinterpret_cast<std::uintptr_t>(buffer.data());
    // An address with remainder 5 skips 3 bytes; the outer remainder turns the 8 of an aligned
    // address into 0.
    const std::size_t skip = (kAlignment - address % kAlignment) % kAlignment;
    // Returning here leaves size_ at 0 and the list empty, so each allocation gives null and each
    // release does nothing.
    if (buffer.size() < skip + kMinBlockSize) return;
    base_ = buffer.data() + skip;
    size_ = (buffer.size() - skip) & ~(kAlignment - 1);
    setHeader(0, size_, true, false);
    setFooter(0, size_);
    insertFree(0);
}

void* BoundaryTagArena::allocate(std::size_t bytes) {
    // This also keeps the rounding sum below from overflowing.
    if (bytes > size_) return nullptr;
    // A request of 20 bytes gives 20 + 8 + 7 = 35, rounded down to 32; one of 30 gives 45, so 40.
    const std::size_t need = std::max(kMinBlockSize, (bytes + kHeaderSize + kAlignment - 1) & ~(kAlignment - 1));
    // The list ascends by size, so the first block that fits is also the smallest that does.
    std::size_t at = head_;
    while (at != kNone && blockSize(at) < need) at = link(at, kNextSlot);
    if (at == kNone) return nullptr;

    // The block leaves the list even when part of it stays free, because the smaller remainder
    // belongs at another position.
    removeFree(at);
    const std::size_t size = blockSize(at);
    const std::size_t rest = size - need;
    if (rest < kMinBlockSize) {
        setHeader(at, size, false, isPreviousFree(at));
        if (at + size < size_) setPreviousFree(at + size, false);
        return base_ + at + kHeaderSize;
    }
    // Cutting 40 from a block of 96 leaves 56 free at the old offset, and the taken block starts
    // 56 further on, with its previous-free bit set.
    setHeader(at, rest, true, isPreviousFree(at));
    setFooter(at, rest);
    insertFree(at);
    const std::size_t taken = at + rest;
    setHeader(taken, need, false, true);
    if (taken + need < size_) setPreviousFree(taken + need, false);
    return base_ + taken + kHeaderSize;
}

void BoundaryTagArena::release(void* payload) {
    if (payload == nullptr || base_ == nullptr) return;
    const auto* p = static_cast<const std::byte*>(payload);
    if (p < base_ + kHeaderSize || p >= base_ + size_) return;
    std::size_t at = static_cast<std::size_t>(p - base_) - kHeaderSize;
    // The walk must come first: at an offset inside a payload, the free bit would be read from the
    // caller's own data.
    if (!isBlockStart(at) || isFree(at)) return;

    std::size_t size = blockSize(at);
    // Unlinking rewrites list links but no header, so the neighbour's size can still be read
    // afterwards.
    if (at + size < size_ && isFree(at + size)) {
        removeFree(at + size);
        size += blockSize(at + size);
    }
    // The 8 bytes before this block are a footer only while the previous block is free; otherwise
    // they are that block's payload, so the bit has to be tested first.
    if (isPreviousFree(at)) {
        const std::size_t previous = at - footerBefore(at);
        removeFree(previous);
        size += blockSize(previous);
        at = previous;
    }
    // The header, footer and following block's bit are written once for the merged block, and its
    // size must be final before the sorted insertion reads it.
    setHeader(at, size, true, isPreviousFree(at));
    setFooter(at, size);
    if (at + size < size_) setPreviousFree(at + size, true);
    insertFree(at);
}

std::vector<std::size_t> BoundaryTagArena::freeBlockSizes() const {
    std::vector<std::size_t> sizes;
    for (std::size_t at = head_; at != kNone; at = link(at, kNextSlot)) sizes.push_back(blockSize(at));
    return sizes;
}

std::size_t BoundaryTagArena::blockSize(std::size_t at) const {
    const auto low = load<std::uint32_t>(base_ + at) & ~kFlagBits;
    const auto high = load<std::uint32_t>(base_ + at + 4);
    return static_cast<std::size_t>((std::uint64_t{high} << 32) | low);
}

bool BoundaryTagArena::isFree(std::size_t at) const { return (load<std::uint32_t>(base_ + at) & kFreeBit) != 0; }

bool BoundaryTagArena::isPreviousFree(std::size_t at) const {
    return (load<std::uint32_t>(base_ + at) & kPreviousFreeBit) != 0;
}

void BoundaryTagArena::setHeader(std::size_t at, std::size_t size, bool free, bool previousFree) {
    const auto wide = static_cast<std::uint64_t>(size);
    std::uint32_t low = static_cast<std::uint32_t>(wide) & ~kFlagBits;
    if (free) low |= kFreeBit;
    if (previousFree) low |= kPreviousFreeBit;
    store(base_ + at, low);
    store(base_ + at + 4, static_cast<std::uint32_t>(wide >> 32));
}

void BoundaryTagArena::setPreviousFree(std::size_t at, bool previousFree) {
    auto low = load<std::uint32_t>(base_ + at);
    low = previousFree ? (low | kPreviousFreeBit) : (low & ~kPreviousFreeBit);
    store(base_ + at, low);
}

void BoundaryTagArena::setFooter(std::size_t at, std::size_t size) {
    store(base_ + at + size - 8, static_cast<std::uint64_t>(size));
}

std::size_t BoundaryTagArena::footerBefore(std::size_t at) const {
    return static_cast<std::size_t>(load<std::uint64_t>(base_ + at - 8));
}

std::size_t BoundaryTagArena::link(std::size_t at, std::size_t slot) const {
    return static_cast<std::size_t>(load<std::uint64_t>(base_ + at + slot));
}

void BoundaryTagArena::setLink(std::size_t at, std::size_t slot, std::size_t value) {
    store(base_ + at + slot, static_cast<std::uint64_t>(value));
}

// Walks the blocks from the start, so a stray pointer is never taken for a header.
bool BoundaryTagArena::isBlockStart(std::size_t at) const {
    for (std::size_t b = 0; b < size_ && b <= at;) {
        if (b == at) return true;
        const std::size_t size = blockSize(b);
        // A zero size would keep the walk at the same offset forever.
        if (size == 0) return false;
        b += size;
    }
    return false;
}

void BoundaryTagArena::insertFree(std::size_t at) {
    const std::size_t size = blockSize(at);
    std::size_t previous = kNone;
    std::size_t next = head_;
    // A block goes after others of equal size, so among equals the one inserted earliest is taken
    // first.
    while (next != kNone && blockSize(next) <= size) {
        previous = next;
        next = link(next, kNextSlot);
    }
    setLink(at, kNextSlot, next);
    setLink(at, kPreviousSlot, previous);
    if (next != kNone) setLink(next, kPreviousSlot, at);
    if (previous != kNone) {
        setLink(previous, kNextSlot, at);
    } else {
        head_ = at;
    }
}

void BoundaryTagArena::removeFree(std::size_t at) {
    const std::size_t next = link(at, kNextSlot);
    const std::size_t previous = link(at, kPreviousSlot);
    if (next != kNone) setLink(next, kPreviousSlot, previous);
    if (previous != kNone) {
        setLink(previous, kNextSlot, next);
    } else {
        head_ = next;
    }
}
