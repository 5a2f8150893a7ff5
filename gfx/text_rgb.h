#pragma once

#include <cstdint>

// GBK text renderers of the COLORREF family: as GfxText565 and GfxTextTransparent565 with
// COLORREF colours, LF acting like CR and font 7 (16 x 32) in the opaque one.

void GfxTextRgb(std::uint16_t x, std::uint16_t y, const char* text);

void GfxTextTransparentRgb(std::uint16_t x, std::uint16_t y, const char* text);
