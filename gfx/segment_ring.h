#pragma once

#include <cstdint>
#include <optional>

#include "gfx/gauge_tables.h"
#include "lcd/panel.h"

// The 48-segment ring: 13 stored sprites (a quarter, from the top to the left horizontal)
// reused in four orientations.

enum class SegmentFlip { kAsStored, kMirrored, kUpsideDown, kRotated180 };

struct SegmentChoice {
    int sprite;
    SegmentFlip flip;
};

// Empty for segments outside 0..47.
std::optional<SegmentChoice> ChooseSegmentSprite(int segment);

struct SegmentSprite {
    SEGMENT_SPRITE head;
    const std::uint8_t* alpha;  // width x height, row by row
};

// The index-th record of a table of SEGMENT_SPRITE records.
SegmentSprite SegmentSpriteAt(const std::uint8_t* table, int index);

// Top-left of the sprite's window for a ring centred at (cx, cy).
struct SegmentWindow {
    std::uint16_t x;
    std::uint16_t y;
};
SegmentWindow PlaceSegment(const SEGMENT_SPRITE& head, SegmentFlip flip, std::uint16_t cx, std::uint16_t cy);

// Sets the segment's window and streams pixelOf(alpha) for every pixel, all rows of the
// sprite in the chosen orientation. Draws nothing for segments outside 0..47.
template <typename PixelOf>
void StreamSegment(const std::uint8_t* table, std::uint16_t cx, std::uint16_t cy, int segment, PixelOf pixelOf) {
    const std::optional<SegmentChoice> choice = ChooseSegmentSprite(segment);
    if (!choice) return;
    const SegmentSprite sprite = SegmentSpriteAt(table, choice->sprite);
    const int w = sprite.head.width;
    const int h = sprite.head.height;
    const bool flipRows = choice->flip == SegmentFlip::kUpsideDown || choice->flip == SegmentFlip::kRotated180;
    const bool flipColumns = choice->flip == SegmentFlip::kMirrored || choice->flip == SegmentFlip::kRotated180;
    const SegmentWindow at = PlaceSegment(sprite.head, choice->flip, cx, cy);
    LcdSetWindow(at.x, at.y, sprite.head.width, sprite.head.height);
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* line = sprite.alpha + (flipRows ? h - 1 - row : row) * w;
        for (int col = 0; col < w; ++col) pixelOf(line[flipColumns ? w - 1 - col : col]);
    }
}
