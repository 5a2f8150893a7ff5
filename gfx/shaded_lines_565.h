#pragma once

#include <cstdint>

// Dotted and shaded lines in RGB565. The dotted and gradient lines take their colours from
// the low 16 bits of g_ForeColor and g_BackColor.

// len / 2 pairs of g_ForeColor then g_BackColor from (x, y); an odd last pixel is not drawn.
void GfxDottedHLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len);
void GfxDottedVLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len);

// g_ForeColor shaded over 2 * ((len - 12) / 2) pixels from 6 pixels in: bright ends and a dark
// middle when dir is non-zero, a bright middle when it is zero. Lines shorter than 14
// pixels draw nothing.
void GfxGradientHLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len, std::uint16_t dir);
void GfxGradientVLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len, std::uint16_t dir);

// len / 2 pixels from each end, full bright at the ends and darkening towards the middle;
// the middle pixel of an odd length is not drawn.
void GfxMirrorGradientHLine565(std::uint16_t x, std::uint16_t y, std::uint16_t len, std::uint16_t colour);
