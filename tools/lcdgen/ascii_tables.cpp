/*
 * Turns one manifest font entry into the bytes of its glyph table. Each code is first mapped to
 * the character to draw, then one baseline is chosen for the whole set, and each glyph is fitted
 * to the cell, packed and appended in the entry's order.
 */
#include "tools/lcdgen/ascii_tables.h"

#include <algorithm>

#include "tools/lcdgen/bit_packing.h"
#include "tools/lcdgen/font_face.h"
#include "tools/lcdgen/glyph_fitting.h"
#include "tools/lcdgen/lcdgen_error.h"

namespace {

char32_t SourceCharacter(const AsciiFontEntry& entry, char code) {
    // The cast matters where char is signed: code 0x80 would otherwise compare as -128 and match
    // no sign.
    const auto sign = std::find_if(entry.signs.begin(), entry.signs.end(),
                                   [&](const SignEntry& s) { return s.code == static_cast<std::uint8_t>(code); });
    return sign == entry.signs.end() ? static_cast<char32_t>(code) : sign->character;
}

}  // namespace

std::vector<std::uint8_t> BuildAsciiTable(const AsciiFontEntry& entry) {
    try {
        const FontFace face(entry.source);
        std::u32string characters;
        for (const char c : entry.characters) characters.push_back(SourceCharacter(entry, c));
        // Measured over all the characters together, so an outline font's glyphs share one
        // baseline.
        const int baseline =
            face.IsBitmap() ? face.Ascender() : CentredBaseline(face, characters, entry.cellHeight);
        std::vector<std::uint8_t> table;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // A bitmap font keeps its own placement; an outline "." sits within its advance.
            const bool narrow = !face.IsBitmap() && entry.characters[i] == '.';
            const CellPlacement placement{entry.cellWidth, entry.cellHeight, baseline,
                                          narrow ? entry.dotAdvance : entry.cellWidth};
            const std::vector<std::uint8_t> bits = PackGlyphRows(FitGlyph(face, characters[i], placement), entry.order);
            table.insert(table.end(), bits.begin(), bits.end());
        }
        return table;
    } catch (const LcdgenError& e) {
        // Adds the manifest line and entry name to the message; other exception types pass through
        // unchanged.
        throw LcdgenError("manifest line " + std::to_string(entry.line) + ": " + entry.name + ": " + e.what());
    }
}
