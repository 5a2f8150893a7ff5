#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "gfx/font_tables.h"
#include "tools/lcdgen/font_face.h"
#include "tools/lcdgen/gbk_text.h"
#include "tools/lcdgen/manifest.h"

struct GbkGlyphKey {
    std::uint16_t sizeCode = 0;
    std::uint8_t lead = 0;
    std::uint8_t trail = 0;
    auto operator<=>(const GbkGlyphKey&) const = default;
};

// Every glyph the index needs, in index order (size code, lead, trail), with its character.
using GbkGlyphSet = std::map<GbkGlyphKey, char32_t>;

void AddGbkGlyphs(GbkGlyphSet& set, const GbkText& text, const std::vector<int>& sizeCodes);

// The cell edge that a size code selects (16, 20, 24, 32, 40 or 48).
int GbkCellForSizeCode(int sizeCode);

struct GbkTables {
    std::vector<GBK_GLYPH_ENTRY> index;  // ends with the 0xFF entry
    std::vector<std::uint8_t> bits;
};

// Renders the set with the manifest's GBK fonts, rows of whole bytes, bit 7 left.
GbkTables BuildGbkTables(const GbkGlyphSet& set, const std::vector<GbkFontEntry>& fonts);
