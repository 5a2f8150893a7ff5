#pragma once

#include <cstddef>
#include <cstdint>

// Records of the ring gauges, segment rings and panel boxes, shared by the generator that
// writes the tables and the routines that draw them.

// One point of a quarter ring; a table is sorted by angle (degrees, 0..90).
struct RING_POINT {
    std::uint8_t x;
    std::uint8_t y;
    std::uint8_t alpha;
    std::uint8_t angle;
};

// The head of a segment sprite; width x height alpha bytes follow it row by row.
struct SEGMENT_SPRITE {
    std::uint8_t dx;  // place in the 150 x 150 box around the ring centre
    std::uint8_t dy;
    std::uint8_t width;
    std::uint8_t height;
};

// Each sprite record starts on a 4-byte boundary.
constexpr std::size_t SegmentSpriteRecordSize(std::size_t width, std::size_t height) {
    return (sizeof(SEGMENT_SPRITE) + width * height + 3) / 4 * 4;
}

struct PANEL_BOX {
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t width;
    std::uint16_t height;
    std::uint32_t fill;  // COLORREF
};

constexpr std::size_t kRingPointCount = 845;       // the 128 x 64 ring
constexpr std::size_t kSmallRingPointCount = 240;  // the 64 x 32 ring
constexpr std::size_t kSegmentSpriteCount = 13;    // a quarter of the 48-segment ring
constexpr int kKnobDotSize = 11;
constexpr int kSoftDotSize = 7;
