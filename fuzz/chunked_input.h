#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Harness inputs made of chunks, one per transfer a fake device answers: a u16 little-endian
// header, then that many bytes. A header with the top bit set carries no bytes and stands for
// the failed transfer -(header & 0xFF).
struct FuzzChunk {
    int failure = 0;  // 0, or the negative result of a failed transfer
    std::span<const std::uint8_t> bytes;
};

class ChunkReader {
public:
    explicit ChunkReader(std::span<const std::uint8_t> input) : input_(input) {}

    // A leading option byte; 0 when the input is used up.
    std::uint8_t byte() {
        if (input_.empty()) return 0;
        const std::uint8_t b = input_[0];
        input_ = input_.subspan(1);
        return b;
    }

    // The next chunk; a short last chunk keeps the bytes that are there.
    std::optional<FuzzChunk> next() {
        if (input_.size() < 2) return std::nullopt;
        const std::uint16_t header = static_cast<std::uint16_t>(input_[0] | input_[1] << 8);
        input_ = input_.subspan(2);
        if ((header & 0x8000u) != 0) return FuzzChunk{-static_cast<int>(header & 0xFFu), {}};
        const std::size_t n = std::min<std::size_t>(header, input_.size());
        const FuzzChunk chunk{0, input_.first(n)};
        input_ = input_.subspan(n);
        return chunk;
    }

private:
    std::span<const std::uint8_t> input_;
};

// What a fake device's transfer returns for the chunk: its failure, or as many of its bytes as
// the buffer takes, copied there.
inline int CopyChunk(const FuzzChunk& chunk, std::uint8_t* buffer, std::size_t length) {
    if (chunk.failure != 0) return chunk.failure;
    const std::size_t n = std::min(chunk.bytes.size(), length);
    std::copy_n(chunk.bytes.begin(), n, buffer);
    return static_cast<int>(n);
}

inline void AppendChunk(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), 0x7FFF);
    out.push_back(static_cast<std::uint8_t>(n));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.insert(out.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

inline void AppendFailure(std::vector<std::uint8_t>& out, int result) {
    out.push_back(static_cast<std::uint8_t>(-result));
    out.push_back(0x80);
}
