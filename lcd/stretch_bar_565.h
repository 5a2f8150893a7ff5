#pragma once

#include <cstdint>

// A bar of any width from a record's caps and a repeated middle slice. A record exactly 24
// pixels wide is an alpha mask tinted with g_ForeColor over black (24-pixel caps, middle
// columns 16..23); any other record is RGB565 with 8-pixel caps (middle columns 8..15) and
// must be at least 16 pixels wide. The right cap is drawn last, over any overlap. A zero
// upright flag draws every part with its rows bottom-up.
void GfxStretchBarTinted565(std::uint16_t x, std::uint16_t y, std::uint16_t barWidth, const std::uint8_t* record,
                            std::uint8_t upright);
