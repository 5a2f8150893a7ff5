/*
 * Draws one ring segment in COLORREF, with the shared streamer supplying alphas in window order
 * and the callback mixing them into pixels.
 */
#include "gfx/segment_ring_rgb.h"

#include "gfx/internal/channel_mix.h"
#include "gfx/generated_assets.h"
#include "gfx/segment_ring.h"

void DrawSegmentRingRgb(const std::uint8_t* sprites, std::uint16_t cx, std::uint16_t cy, COLORREF colour,
                        COLORREF back, int segment) {
    StreamSegment(sprites, cx, cy, segment, [&](unsigned alpha) {
        LcdWritePixelRgb(MixRgb(colour, back, [alpha](unsigned c, unsigned b) {
            // The weights total 256, so equal channels stay unchanged, while alpha 255 keeps a
            // trace of back: 255 over 0 gives 254.
            return (c * alpha + b * (256 - alpha)) >> 8;
        }));
    });
}

void GfxSegmentRingRgb(std::uint16_t cx, std::uint16_t cy, COLORREF colour, COLORREF back, int segment) {
    DrawSegmentRingRgb(g_SegmentSprites, cx, cy, colour, back, segment);
}
