#pragma once

#include <cstdint>

// A bar of any width from an RGB565 record at least 16 pixels wide: columns 0..7 as the left
// cap, the same mirrored as the right cap, columns 8..15 as the repeated middle. A text (a
// GBK byte string, may be null) is drawn transparently in black with ASCII font 5 and GBK
// size 16, centred for 12-pixel characters, on panel row 8 whatever y is; the text globals
// stay so afterwards.
void GfxStretchBar565(std::uint16_t x, std::uint16_t y, std::uint16_t barWidth, const std::uint8_t* record,
                      const char* text);

// A bar of any width from a record's caps and a repeated middle slice. A record exactly 24
// pixels wide is an alpha mask tinted with g_ForeColor over black (24-pixel caps, middle
// columns 16..23); any other record is RGB565 with 8-pixel caps (middle columns 8..15) and
// must be at least 16 pixels wide. The right cap is drawn last, over any overlap. A zero
// upright flag draws every part with its rows bottom-up.
void GfxStretchBarTinted565(std::uint16_t x, std::uint16_t y, std::uint16_t barWidth, const std::uint8_t* record,
                            std::uint8_t upright);
