#pragma once

#include <cstdint>

// Blitters of alpha records tinted with RGB565 colours. Orientation codes are each
// blitter's own (see gfx/image_orientation.h); a code without a meaning draws nothing.

// (a x fg + (255 - a) x bg) >> 8 per channel, streamed.
void GfxAlphaIcon565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t fg,
                     std::uint16_t bg, int orientation);
// With w = a + 1: (w x fg + (256 - w) x bg) >> 8, so full alpha gives fg exactly; streamed.
void GfxAlphaGlyph565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t fg,
                      std::uint16_t bg, int orientation);
// a <= 23: bg; else the foreground darkened to (a x fg) >> 8, complemented under g_InvertMode.
void GfxAlphaIconCut565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t fg,
                        std::uint16_t bg, int orientation);
// a <= 6 leaves the panel; else the glyph mix, plotted.
void GfxAlphaIconTransparent565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t fg,
                                std::uint16_t bg, int orientation);
// The mask as a shade of the colour over black; with keyFlag, pixels equal to the first
// mask value are skipped.
void GfxAlphaShade565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t colour,
                      int keyFlag);
void GfxAlphaShadeOrient565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t colour,
                            int orientation);

// The shade word of mask value m in the colour's four-step weights.
std::uint16_t AlphaShadeColour(std::uint16_t colour, std::uint8_t m);
