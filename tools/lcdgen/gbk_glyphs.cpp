/*
 * Turns the characters of texts into a sorted glyph index and one run of packed bits. AddGbkGlyphs
 * gathers keys in an ordered map, so a character repeated at one size code is stored once.
 * BuildGbkTables then walks that map, which fixes the index order, so the texts' glyphs must be
 * added before it runs.
 */
#include "tools/lcdgen/gbk_glyphs.h"

#include <algorithm>
#include <memory>

#include "tools/lcdgen/bit_packing.h"
#include "tools/lcdgen/glyph_fitting.h"
#include "tools/lcdgen/lcdgen_error.h"

void AddGbkGlyphs(GbkGlyphSet& set, const GbkText& text, const std::vector<int>& sizeCodes) {
    for (const int code : sizeCodes) {
        for (const GbkCharacter& c : text.characters) {
            set.emplace(GbkGlyphKey{static_cast<std::uint16_t>(code), c.lead, c.trail}, c.unicode);
        }
    }
}

// Codes 1 and 8 share the 16 cell and its font, yet their glyphs keep separate keys and separate
// bits.
int GbkCellForSizeCode(int sizeCode) {
    if (sizeCode <= 8) return 16;
    if (sizeCode <= 12) return 20;
    if (sizeCode <= 16) return 24;
    if (sizeCode == 17) return 32;
    if (sizeCode == 18) return 40;
    if (sizeCode == 19) return 48;
    throw LcdgenError("GBK size code " + std::to_string(sizeCode) + " has no cell");
}

GbkTables BuildGbkTables(const GbkGlyphSet& set, const std::vector<GbkFontEntry>& fonts) {
    std::map<int, std::unique_ptr<FontFace>> faces;
    const auto faceFor = [&](int cell) -> std::pair<const FontFace&, const GbkFontEntry&> {
        const auto font = std::find_if(fonts.begin(), fonts.end(), [&](const GbkFontEntry& f) { return f.cell == cell; });
        if (font == fonts.end()) {
            throw LcdgenError("a text needs GBK glyphs of cell " + std::to_string(cell) + ", which no gbkfont entry gives");
        }
        // A font is opened when the first glyph of its cell needs it, then reused for the rest.
        auto& face = faces[cell];
        if (!face) face = std::make_unique<FontFace>(font->source);
        return {*face, *font};
    };
    GbkTables tables;
    for (const auto& [key, unicode] : set) {
        const int cell = GbkCellForSizeCode(key.sizeCode);
        const auto [face, font] = faceFor(cell);
        const CellPlacement placement{cell, cell, font.baseline, cell};
        GreyImage glyph;
        try {
            glyph = FitGlyph(face, unicode, placement);
        } catch (const LcdgenError& e) {
            throw LcdgenError(font.source.file.string() + ": GBK cell " + std::to_string(cell) + ": " + e.what());
        }
        // The offset is taken before the bits are appended: with 16x16 cells of 32 bytes each, the
        // second glyph starts at 32.
        tables.index.push_back({key.lead, key.trail, key.sizeCode, static_cast<std::uint32_t>(tables.bits.size())});
        const std::vector<std::uint8_t> bits = PackGlyphRows(glyph, BitOrder::kMsbLeft);
        tables.bits.insert(tables.bits.end(), bits.begin(), bits.end());
    }
    tables.index.push_back({0xFF, 0, 0, 0});
    return tables;
}
