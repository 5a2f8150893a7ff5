/*
 * Gives each COLORREF digit font its entry point: a drawing function pairs one descriptor with the
 * shared glyph table and forwards pen, text and both colours to the engine. The table is the one
 * the RGB565 fonts use, so replacing a record affects every font of either family whose descriptor
 * names it. Spacing and mode stay 0 throughout.
 */
#include "gfx/digit_fonts_rgb.h"

#include "gfx/digit_font_descriptors.h"

// Nothing in the call marks its colours as COLORREF rather than RGB565; the descriptor alone tells
// the engine how to treat them, so an RGB565 descriptor must not be put here.
void Gfx12x17DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawStripFont(kGfx12x17DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx16x23DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawStripFont(kGfx16x23DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx24x34DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawStripFont(kGfx24x34DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx24x34SplitDigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawStripFont(kGfx24x34SplitDigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx12x16DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawStripFont(kGfx12x16DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx20x29DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawStripFont(kGfx20x29DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

// The fonts from here on are image fonts, so they go through DrawImageFont; the two descriptor
// types are unrelated, and a mix-up does not compile.
void Gfx20x22DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawImageFont(kGfx20x22DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx28x30DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawImageFont(kGfx28x30DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx32x36DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawImageFont(kGfx32x36DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx32x43DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawImageFont(kGfx32x43DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

// Reads the descriptor that Gfx32x43DigitsRgb draws with, so a changed advance alters drawing and
// measure together. No glyph table is needed, as advances live in the descriptor: with a digit
// advance of 32, three digits measure 96.
std::uint16_t Gfx32x43DigitsRgbWidth(const char* text) { return ImageFontTextWidth(kGfx32x43DigitsRgb, text); }

void Gfx40x45DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawImageFont(kGfx40x45DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx52x59DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawImageFont(kGfx52x59DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx40x62DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawImageFont(kGfx40x62DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx40x66DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawImageFont(kGfx40x66DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx48x76DigitsRgb(std::uint16_t x, std::uint16_t y, const char* text, COLORREF fg, COLORREF bg) {
    DrawImageFont(kGfx48x76DigitsRgb, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}
