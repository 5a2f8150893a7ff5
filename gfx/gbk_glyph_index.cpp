#include "gfx/gbk_glyph_index.h"

#include "gfx/font_tables.h"

namespace {

constexpr std::uint8_t kIndexEnd = 0xFF;

}  // namespace

bool GbkTablesPresent() {
    return g_pLcdFonts != nullptr && g_pLcdFonts->gbkGlyphIndex != nullptr && g_pLcdFonts->gbkGlyphBits != nullptr;
}

const std::uint8_t* GbkFindGlyph(std::uint8_t lead, std::uint8_t trail, std::uint16_t sizeCode) {
    if (!GbkTablesPresent()) return nullptr;
    for (const GBK_GLYPH_ENTRY* entry = g_pLcdFonts->gbkGlyphIndex; entry->lead != kIndexEnd; ++entry) {
        if (entry->lead == lead && entry->trail == trail && entry->sizeCode == sizeCode) {
            return g_pLcdFonts->gbkGlyphBits + entry->offset;
        }
    }
    return nullptr;
}
