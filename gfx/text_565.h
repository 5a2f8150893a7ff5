#pragma once

#include <cstdint>

// GBK text renderers of the RGB565 family. Texts are NUL-terminated GBK byte strings:
// 0x20..0x7E in the ASCII font g_AsciiFont, a lead byte 0xA1..0xF7 and its trail byte as a
// GBK glyph of size code g_GbkFontSize. Colours are the low 16 bits of g_ForeColor and
// g_BackColor. Text stops at the right edge of g_LcdWidth instead of wrapping.

// Opaque: set bits in g_ForeColor, clear bits and missing GBK glyphs in g_BackColor.
void GfxText565(std::uint16_t x, std::uint16_t y, const char* text);

// Plots only set bits; a GBK glyph missing from the index ends the text.
void GfxTextTransparent565(std::uint16_t x, std::uint16_t y, const char* text);

// As GfxText565 with font 5 and 8 x 16 only.
void GfxTextCompact565(std::uint16_t x, std::uint16_t y, const char* text);

// Each byte drawn alone with GfxText565; one line break after the n-th. For single-byte text.
void GfxTextWrap565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t n);

// Upwards from y, each glyph turned a quarter counter-clockwise: 8 x 16 ASCII, 16 x 16 GBK.
void GfxTextVertical565(std::uint16_t x, std::uint16_t y, const char* text);

// The text padded with spaces or cut to n bytes (at most 40), then GfxText565.
void GfxTextFixed565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t n);
