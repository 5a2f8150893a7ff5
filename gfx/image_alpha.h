#pragma once

#include <cstdint>

// Images that carry their own colour and alpha, mixed into RGB565 panels.

// A record of an RGB565 plane then an alpha plane. Mode 1 mixes with the given colour,
// mode 0 with the panel; a non-zero skip flag draws nothing.
void GfxImageAlpha565(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, std::uint16_t colour,
                      int skipFlag, int mode);
// A record of 0xAARRGGBB pixels mixed with the panel.
void GfxImageArgb(std::uint16_t x, std::uint16_t y, const std::uint8_t* record, int orientation);
