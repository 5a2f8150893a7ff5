#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

// Pixel bytes of one expanded record, rows top-down; owned by the drawing call.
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

// Expands a record to width x height pixels of bytesPerPixel each. Empty when the image has
// no pixels or its stream does not expand to exactly that size, so the caller draws nothing.
std::optional<ExpandedImage> ExpandImageRecord(const std::uint8_t* record, std::size_t bytesPerPixel);
