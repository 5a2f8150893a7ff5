#pragma once

#include <cstdint>
#include <span>

#include "gfx/digit_glyphs.h"

// One engine draws every digit font; a font is a descriptor of where its glyphs come from,
// how far each character moves the pen, what it fills and how its pixels are coloured.

// Colour of a glyph pixel of alpha a.
enum class PixelRule : std::uint8_t {
    kBlend565,  // (fg (a + 1) + bg (255 - a)) >> 8 per RGB565 channel, streamed
    kBlendRgb,  // (fg a + bg (255 - a)) >> 8 per COLORREF byte, plotted
    kDarken565  // fg a >> 8 per channel above the cut, bg at or below it, streamed
};

// What a fill (and a Darken pixel at or below the cut) is drawn in.
enum class Background : std::uint8_t { kGiven, kBlack, kPanelBack };

// When a Darken font draws the complement of fg a >> 8 instead, with no cut.
enum class Inversion : std::uint8_t { kNever, kWhileInvertMode, kModeArgument };

struct PixelStyle {
    PixelRule rule = PixelRule::kBlend565;
    int cut = -1;  // kDarken565: alpha at or below it is background; -1 none
    Background background = Background::kGiven;
    Inversion inversion = Inversion::kNever;
};

// A glyph of a strip other than a digit: the strip columns [x, x + width).
struct StripSymbol {
    char character;
    std::uint16_t x;
    std::uint8_t width;
};

// One run over the text. A pass draws its digits, spaces when `spaces`, and the symbols and
// unlisted characters when `others`; every pass moves the pen alike.
struct StripPass {
    DigitGlyph strip;  // the caller's own strip instead, for the fonts that take one
    char firstDigit;   // digits this pass draws
    char lastDigit;
    char digitOrigin;  // the digit (and unlisted) column is (c - digitOrigin) x digit width
    bool spaces;
    bool others;
};

struct StripFontDescriptor {
    std::uint8_t digitWidth;  // also the advance of digits, spaces and unlisted characters
    std::span<const StripSymbol> symbols;
    std::span<const StripPass> passes;
    PixelStyle style;
};

// A box filled with the background, relative to the pen; w == 0 is none.
struct FillBox {
    std::uint8_t dx, dy, w, h;
};

struct ImageGlyph {
    char character;
    DigitGlyph glyph;  // kNone: only the fills
    std::uint8_t glyphDy;
    FillBox before;  // filled before the glyph is drawn
    FillBox after;   // filled after it
    std::uint8_t advance;
};

// How an image font draws a glyph record.
enum class GlyphBlit : std::uint8_t { kAlphaIcon565, kAlphaGlyph565, kAlphaIconRgb, kStream565 };

struct ImageFontDescriptor {
    DigitSet digits;
    std::uint8_t digitAdvance;
    FillBox digitAfter;
    std::span<const ImageGlyph> glyphs;  // characters neither digit nor listed are skipped
    GlyphBlit blit;
    PixelStyle style;  // kStream565's rule, and every font's background
};

// Pen, colours and the per-call arguments; `spacing` is added to every advance.
struct DigitFontCall {
    std::uint16_t x;
    std::uint16_t y;
    const char* text;
    std::uint32_t fg;
    std::uint32_t bg = 0;  // for Background::kGiven
    std::uint16_t spacing = 0;
    std::uint8_t mode = 0;  // for Inversion::kModeArgument
};

// One strip record a pass. Draws nothing when a strip cannot be expanded.
void DrawStripFont(const StripFontDescriptor& font, std::span<const std::uint8_t* const> passStrips,
                   const DigitFontCall& call);
// The strips a descriptor names, from the table.
void DrawStripFont(const StripFontDescriptor& font, const DigitGlyphTable& glyphs, const DigitFontCall& call);
// A one-pass font over the caller's strip.
void DrawStripFontFrom(const StripFontDescriptor& font, const std::uint8_t* strip, const DigitFontCall& call);

void DrawImageFont(const ImageFontDescriptor& font, const DigitGlyphTable& glyphs, const DigitFontCall& call);
// How far DrawImageFont moves the pen over `text` with no spacing.
std::uint16_t ImageFontTextWidth(const ImageFontDescriptor& font, const char* text);
