/*
 * Offers one plain function per RGB565 digit font, so callers choose a font by function name and
 * need neither descriptors nor the glyph table. Each takes the pen and the text first; no length
 * goes with the text, so it must be null-terminated. Colours are RGB565 words: a COLORREF given
 * here is cut to 16 bits, so pure red, 0x0000FF, would arrive as 0x00FF, which is full blue with a
 * little green.
 */
#pragma once

#include <cstdint>

// The RGB565 digit fonts: readings drawn at a pen that moves glyph by glyph
// along the text. One-colour fonts fill and cut to black or to g_BackColor; the
// OnBack fonts and the 12 x 16 strip font draw inverted while g_InvertMode is
// 0x55 (the 32 x 43 one when `mode` is).

void Gfx12x17Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
void Gfx16x23Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
void Gfx24x34Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
void Gfx24x34SplitDigits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
void Gfx12x16Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
void Gfx20x29Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
// The background is the descriptor's choice here; to draw on a colour of the caller's own,
// Gfx24x34SplitDigits565 takes one.
void Gfx24x34SplitDigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour);
// In the FromStrip functions the strip comes before the colour. It stays the caller's and must
// remain readable at least until the call returns.
void Gfx12x17DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour);
void Gfx16x23DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour);
void Gfx24x34DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour);
void Gfx12x16DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour);
void Gfx20x29DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour);
void Gfx20x22Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
// Spacing widens the step from glyph to glyph, not the glyphs themselves; 0 leaves the
// descriptor's own advances.
void Gfx20x22DigitsSpaced565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                             std::uint16_t spacing);
void Gfx28x30Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
void Gfx32x36Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
void Gfx32x36DigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour);
void Gfx32x36DigitsSpaced565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                             std::uint16_t spacing);
void Gfx32x43Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
// Only the low byte of `mode` reaches the engine, so values that differ by 256 draw alike.
void Gfx32x43DigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour, int mode);
void Gfx40x45Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
void Gfx40x45DigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour);
void Gfx52x59Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg);
void Gfx52x59DigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour);
void Gfx40x62DigitsSpaced565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                             std::uint16_t spacing);
// Shares its signature with Gfx40x62DigitsSpaced565, so exchanging the two compiles without notice
// though they use separate descriptors.
void Gfx40x62DigitsIcon565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                           std::uint16_t spacing);
void Gfx40x66DigitsSpaced565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                             std::uint16_t spacing);
