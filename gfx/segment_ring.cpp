/*
 * Turns a segment number into a stored sprite and a flip, finds that sprite in a packed table and
 * places its window around the ring's centre.
 */
#include "gfx/segment_ring.h"

#include "gfx/internal/panel_coords.h"

std::optional<SegmentChoice> ChooseSegmentSprite(int segment) {
    if (segment < 0 || segment > 47) return std::nullopt;
    // The sprite index runs back and forth round the ring: segments 0 to 11 use sprites 12 to 1,
    // 12 to 24 use 0 to 12, 25 to 36 use 11 to 0, and 37 to 47 use 1 to 11.
    if (segment <= 11) return SegmentChoice{12 - segment, SegmentFlip::kMirrored};
    if (segment <= 24) return SegmentChoice{segment - 12, SegmentFlip::kAsStored};
    if (segment <= 36) return SegmentChoice{36 - segment, SegmentFlip::kUpsideDown};
    return SegmentChoice{segment - 36, SegmentFlip::kRotated180};
}

SegmentSprite SegmentSpriteAt(const std::uint8_t* table, int index) {
    const std::uint8_t* record = table;
    // Record sizes depend on width and height, so earlier records must be stepped over; the index
    // must lie within the table.
    for (int i = 0; i < index; ++i) record += SegmentSpriteRecordSize(record[2], record[3]);
    return {{record[0], record[1], record[2], record[3]}, record + sizeof(SEGMENT_SPRITE)};
}

SegmentWindow PlaceSegment(const SEGMENT_SPRITE& head, SegmentFlip flip, std::uint16_t cx, std::uint16_t cy) {
    const int dx = head.dx;
    const int dy = head.dy;
    const int w = head.width;
    const int h = head.height;
    // Flipping swaps the sprite's near and far edges, hence the subtracted size: dx = 10 and w =
    // 20 give cx - 65 as stored and cx + 45 mirrored.
    int x = cx + dx - 75;
    int y = cy + dy - 75;
    switch (flip) {
        case SegmentFlip::kAsStored: break;
        case SegmentFlip::kMirrored: x = cx - dx - w + 75; break;
        case SegmentFlip::kUpsideDown: y = cy - dy - h + 77; break;
        case SegmentFlip::kRotated180:
            x = cx - dx - w + 74;
            y = cy - dy - h + 77;
            break;
    }
    return {Px(x), Px(y)};
}
