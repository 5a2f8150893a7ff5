#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gfx/font_tables.h"

constexpr bool IsPrintableAscii(std::uint8_t c) { return c >= 0x20 && c <= 0x7E; }
constexpr bool IsGbkLead(std::uint8_t c) { return c >= 0xA1 && c <= 0xF7; }

// Geometry of a 1-bit glyph: rows of whole bytes; lsbLeft puts bit 0 of each byte leftmost,
// otherwise bit 7 is.
struct GlyphCell {
    std::uint8_t width;
    std::uint8_t height;
    std::uint8_t rowBytes;
    bool lsbLeft;

    int glyphBytes() const { return rowBytes * height; }
};

inline bool GlyphBit(const std::uint8_t* glyph, const GlyphCell& cell, int col, int row) {
    const std::uint8_t byte = glyph[row * cell.rowBytes + col / 8];
    const int bit = cell.lsbLeft ? col % 8 : 7 - col % 8;
    return (byte >> bit & 1u) != 0;
}

// "." drawn apart: the cell filled with the background, then the dot bitmap opaquely.
struct DotRule {
    std::uint8_t fillWidth;
    std::uint8_t fillHeight;
    std::uint8_t dotY;
};

// One ASCII font as one renderer family draws it.
struct AsciiFontLayout {
    const std::uint8_t* FontTables::*table;
    GlyphCell cell;
    std::uint8_t drawnRows;   // rows below this keep what was on the panel
    std::uint8_t advance;
    std::uint8_t dotAdvance;  // advance after "."
    std::uint8_t stopMargin;  // the text stops once x > width - stopMargin; 0 stops at x >= width
    std::string_view glyphs;  // the table's characters in order; empty means 0x20..0x7E
    bool blankSpace;          // " " has no glyph and fills the cell with the background
    std::optional<DotRule> dot;
    std::uint8_t glyphTop;    // glyph rows start this far below y

    // The glyph's index in the table, or empty when the font lacks the character.
    std::optional<std::size_t> glyphIndex(std::uint8_t c) const;
};

extern const AsciiFontLayout kAscii6x12;
extern const AsciiFontLayout kAscii8x16;
extern const AsciiFontLayout kAscii10x20;
extern const AsciiFontLayout kAscii12x24;
extern const AsciiFontLayout kAscii12x24Lowered;   // transparent renderers: one pixel lower
extern const AsciiFontLayout kAscii16x24Dotted;    // 565: "." is the dot bitmap
extern const AsciiFontLayout kAscii16x24;          // Rgb: "." is an ordinary glyph
extern const AsciiFontLayout kAscii16x32;
extern const AsciiFontLayout kDigits24x28Dotted;  // 565: "." is the dot bitmap
extern const AsciiFontLayout kDigits24x28;        // Rgb: no "."
extern const AsciiFontLayout kDigits32x46;

// The GBK cell that a size code selects; every renderer uses the same cells. Empty for 20
// and above.
std::optional<GlyphCell> GbkCellFor(std::uint8_t sizeCode);
