/*
 * Binds each RGB565 digit font to its constant descriptor and hands the call to the shared engine,
 * so every function here is one forwarding statement. The arguments are packed into a
 * DigitFontCall by position, and trailing fields that a font does not take keep their default of
 * 0. Strip and image descriptors go to different engine functions, both with the table from
 * GeneratedDigitGlyphs, while the FromStrip functions pass the caller's strip instead. No state is
 * kept here between calls and the moved pen is not returned, so a caller continuing a line must
 * work out the next x itself.
 */
#include "gfx/digit_fonts_565.h"

#include "gfx/digit_font_descriptors.h"

void Gfx12x17Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    // The braces fill DigitFontCall in declaration order, so swapping fg and bg would still
    // compile and exchange the colours. The 16-bit colours widen to the 32-bit fields with the
    // upper half zero.
    DrawStripFont(kGfx12x17Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx16x23Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    // A strip font cuts its digits out of one wide record at column (c - digitOrigin) x
    // digitWidth: with an origin of '0' and a width of 16, '7' starts at column 112.
    DrawStripFont(kGfx16x23Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx24x34Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawStripFont(kGfx24x34Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

// A font whose glyphs are spread over several strips needs one pass per strip. Since every pass
// moves the pen alike, the characters one pass leaves out keep their place for another.
void Gfx24x34SplitDigits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawStripFont(kGfx24x34SplitDigits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx12x16Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawStripFont(kGfx12x16Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx20x29Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawStripFont(kGfx20x29Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

// With no background parameter, bg stays 0 in the call. The engine reads it for
// Background::kGiven, so the descriptor has to name another background for its own choice to
// count.
void Gfx24x34SplitDigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour) {
    DrawStripFont(kGfx24x34SplitDigitsOnBack565, GeneratedDigitGlyphs(), {x, y, text, colour});
}

// The caller's strip takes the place of the table lookup, so the strip named in the descriptor's
// pass is not used. The strip must fit this descriptor's digit width and symbol columns, as
// nothing here compares them.
void Gfx12x17DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour) {
    DrawStripFontFrom(kGfx12x17DigitsFromStrip565, strip, {x, y, text, colour});
}

void Gfx16x23DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour) {
    DrawStripFontFrom(kGfx16x23DigitsFromStrip565, strip, {x, y, text, colour});
}

void Gfx24x34DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour) {
    DrawStripFontFrom(kGfx24x34DigitsFromStrip565, strip, {x, y, text, colour});
}

void Gfx12x16DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour) {
    DrawStripFontFrom(kGfx12x16DigitsFromStrip565, strip, {x, y, text, colour});
}

void Gfx20x29DigitsFromStrip565(std::uint16_t x, std::uint16_t y, const char* text, const std::uint8_t* strip,
                                std::uint16_t colour) {
    DrawStripFontFrom(kGfx20x29DigitsFromStrip565, strip, {x, y, text, colour});
}

// Image fonts have one record per digit and can fill boxes before and after a glyph. They skip
// characters that are neither digits nor listed, whereas a strip font still advances a digit's
// width for them.
void Gfx20x22Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawImageFont(kGfx20x22Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx20x22DigitsSpaced565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                             std::uint16_t spacing) {
    // With a digit advance of 20 and a spacing of 4, three digits start at x, x + 24 and x + 48.
    DrawImageFont(kGfx20x22DigitsSpaced565, GeneratedDigitGlyphs(), {x, y, text, fg, bg, spacing});
}

void Gfx28x30Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawImageFont(kGfx28x30Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx32x36Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawImageFont(kGfx32x36Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx32x36DigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour) {
    DrawImageFont(kGfx32x36DigitsOnBack565, GeneratedDigitGlyphs(), {x, y, text, colour});
}

void Gfx32x36DigitsSpaced565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                             std::uint16_t spacing) {
    DrawImageFont(kGfx32x36DigitsSpaced565, GeneratedDigitGlyphs(), {x, y, text, fg, bg, spacing});
}

void Gfx32x43Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawImageFont(kGfx32x43Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx32x43DigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour, int mode) {
    // The two zeros are bg and spacing, written out because mode is the last field and braces fill
    // by position. The cast is needed since narrowing an int inside braces does not compile; it
    // keeps the low eight bits, so 0x155 arrives as 0x55.
    DrawImageFont(kGfx32x43DigitsOnBack565, GeneratedDigitGlyphs(),
                  {x, y, text, colour, 0, 0, static_cast<std::uint8_t>(mode)});
}

void Gfx40x45Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawImageFont(kGfx40x45Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx40x45DigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour) {
    DrawImageFont(kGfx40x45DigitsOnBack565, GeneratedDigitGlyphs(), {x, y, text, colour});
}

void Gfx52x59Digits565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg) {
    DrawImageFont(kGfx52x59Digits565, GeneratedDigitGlyphs(), {x, y, text, fg, bg});
}

void Gfx52x59DigitsOnBack565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t colour) {
    DrawImageFont(kGfx52x59DigitsOnBack565, GeneratedDigitGlyphs(), {x, y, text, colour});
}

void Gfx40x62DigitsSpaced565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                             std::uint16_t spacing) {
    DrawImageFont(kGfx40x62DigitsSpaced565, GeneratedDigitGlyphs(), {x, y, text, fg, bg, spacing});
}

void Gfx40x62DigitsIcon565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                           std::uint16_t spacing) {
    // The arguments are those of Gfx40x62DigitsSpaced565 and the descriptor alone differs, so any
    // difference in how the two draw comes from there.
    DrawImageFont(kGfx40x62DigitsIcon565, GeneratedDigitGlyphs(), {x, y, text, fg, bg, spacing});
}

void Gfx40x66DigitsSpaced565(std::uint16_t x, std::uint16_t y, const char* text, std::uint16_t fg, std::uint16_t bg,
                             std::uint16_t spacing) {
    DrawImageFont(kGfx40x66DigitsSpaced565, GeneratedDigitGlyphs(), {x, y, text, fg, bg, spacing});
}
