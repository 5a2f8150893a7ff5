#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A packed image: width (u16), height (u16) and packed length (u16), little-endian, then an
// LZO1X stream of that many bytes. The record does not say its pixel kind; the caller does.
constexpr std::size_t kImageRecordHeaderSize = 6;

struct ImageRecordHeader {
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t packedLength;
};

ImageRecordHeader ReadImageRecordHeader(const std::uint8_t* record);

// Pixel bytes of one expanded record, rows top-down; shared read-only with the cache.
struct ExpandedImage {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::vector<std::uint8_t> bytes;

    std::size_t pixelCount() const { return static_cast<std::size_t>(width) * height; }
    // The little-endian u16 at pixel index i of a two-byte kind.
    std::uint16_t u16At(std::size_t i) const {
        return static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
};

using ExpandedImageRef = std::shared_ptr<const ExpandedImage>;

// Expands a record to width x height pixels of bytesPerPixel each. Null when the image has
// no pixels or its stream does not expand to exactly that size, so the caller draws nothing.
// Successful expansions are kept in a small per-thread cache of the most recently drawn
// records; a hit must match the record's address, header, kind and packed bytes, so the
// pixels are those a fresh expansion gives.
ExpandedImageRef ExpandImageRecord(const std::uint8_t* record, std::size_t bytesPerPixel);

// Bounds of the calling thread's cache: entries, and bytes of expanded pixels.
constexpr std::size_t kExpandedImageCacheEntries = 64;
constexpr std::size_t kExpandedImageCacheBytes = 4u << 20;

std::size_t ExpandedImageCacheEntryCount();
void ClearExpandedImageCache();
