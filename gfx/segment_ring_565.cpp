/*
 * Draws one ring segment by letting the shared streamer choose, place and scan the sprite while
 * the callback turns alpha into RGB565 pixels.
 */
#include "gfx/segment_ring_565.h"

#include "gfx/internal/channel_mix.h"
#include "gfx/generated_assets.h"
#include "gfx/segment_ring.h"

void DrawSegmentRing565(const std::uint8_t* sprites, std::uint16_t cx, std::uint16_t cy, std::uint16_t colour,
                        int segment) {
    StreamSegment(sprites, cx, cy, segment, [&](unsigned alpha) {
        // Dividing by 256 means alpha 255 leaves a non-zero channel one below its full value.
        LcdWritePixel565(Mix565(colour, 0, [alpha](unsigned c, unsigned) { return c * alpha >> 8; }));
    });
}

void GfxSegmentRing565(std::uint16_t cx, std::uint16_t cy, std::uint16_t colour, int segment) {
    DrawSegmentRing565(g_SegmentSprites, cx, cy, colour, segment);
}
