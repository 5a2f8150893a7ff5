/*
 * Builds font tables in memory and puts them in place of the global ones for the length of a test.
 * The byte vectors own the glyphs and the table structure only points into them, so whatever can
 * move a vector's bytes has to set the pointers again. The fixture saves the global text state,
 * sets known values and reads the drawn canvas back as rows of letters.
 */
#include "tests/support/font_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "lcd/panel.h"
#include "gfx/text_state.h"

namespace testing_support {

namespace {

// Both ends count: 0x20 to 0x7E makes 95 glyphs.
constexpr std::size_t kAsciiGlyphs = 0x7E - 0x20 + 1;
constexpr GBK_GLYPH_ENTRY kIndexEnd{0xFF, 0, 0, 0};
constexpr COLORREF kUntouched = 0x00FFFFFF;

}  // namespace

SyntheticFonts::SyntheticFonts()
    : gbkIndex_{kIndexEnd},
      gbkBits_(1),  // a byte no entry uses, so the glyph bits exist before the first glyph
      dot_{8, 0, 8, 0, 0x00, 0x18, 0x3C, 0x7E, 0x7E, 0x3C, 0x18, 0x00} {
    const struct {
        FontTable table;
        std::size_t glyphBytes;
        std::size_t glyphs;
    } kLayouts[] = {
        {&FontTables::ascii6x12, 12, kAsciiGlyphs},
        {&FontTables::ascii8x16, 16, kAsciiGlyphs},
        {&FontTables::ascii10x20, 40, kAsciiGlyphs},
        {&FontTables::ascii12x24, 48, kAsciiGlyphs},
        {&FontTables::ascii16x24, 48, kAsciiGlyphs},
        {&FontTables::ascii16x32, 64, kAsciiGlyphs},
        {&FontTables::digits24x28, 84, sizeof kDigits24x28Glyphs - 1},
        {&FontTables::digits32x46, 184, sizeof kDigits32x46Glyphs - 1},
    };
    for (const auto& layout : kLayouts) {
        storage_.push_back(
            {layout.table, layout.glyphBytes, std::vector<std::uint8_t>(layout.glyphBytes * layout.glyphs)});
    }
    // Each layout names its field by a member pointer, so one loop sets all the ASCII and digit
    // tables.
    for (Storage& s : storage_) tables_.*s.table = s.bytes.data();
    tables_.gbkGlyphIndex = gbkIndex_.data();
    tables_.gbkGlyphBits = gbkBits_.data();
    tables_.monoDot8x8 = dot_.data();
}

SyntheticFonts::Storage& SyntheticFonts::storageOf(FontTable table) {
    const auto found =
        std::find_if(storage_.begin(), storage_.end(), [&](const Storage& s) { return s.table == table; });
    // The GBK tables and the decimal point are not in this storage, so asking for them throws.
    if (found == storage_.end()) throw std::invalid_argument("not an ASCII or digit table");
    return *found;
}

std::uint8_t* SyntheticFonts::glyph(FontTable table, std::size_t index) {
    Storage& s = storageOf(table);
    // The whole glyph must fit: the 6x12 table has 95 * 12 = 1140 bytes, so index 94 ends exactly
    // at the limit and 95 throws.
    if ((index + 1) * s.glyphBytes > s.bytes.size()) throw std::out_of_range("glyph index");
    return s.bytes.data() + index * s.glyphBytes;
}

void SyntheticFonts::fillGlyph(FontTable table, std::size_t index) {
    std::fill_n(glyph(table, index), storageOf(table).glyphBytes, 0xFF);
}

std::uint32_t SyntheticFonts::addGbkGlyph(std::uint8_t lead, std::uint8_t trail, std::uint16_t sizeCode,
                                          const std::vector<std::uint8_t>& bits) {
    const auto offset = static_cast<std::uint32_t>(gbkBits_.size());
    gbkBits_.insert(gbkBits_.end(), bits.begin(), bits.end());
    // New entries go in front of the end marker, which has to stay last. The first glyph's offset
    // is 1, after the filler byte; if it has 24 bytes, the next starts at 25.
    gbkIndex_.insert(gbkIndex_.end() - 1, GBK_GLYPH_ENTRY{lead, trail, sizeCode, offset});
    // Either insert may reallocate, which would leave the old pointers dangling. The structure is
    // updated in place, so an installed pointer to it sees the new glyphs.
    tables_.gbkGlyphIndex = gbkIndex_.data();
    tables_.gbkGlyphBits = gbkBits_.data();
    return offset;
}

void FontFixture::SetUp() {
    PanelFixture::SetUp();
    savedFonts_ = g_pLcdFonts;
    savedAsciiFont_ = g_AsciiFont;
    savedGbkSize_ = g_GbkFontSize;
    savedFore_ = g_ForeColor;
    savedBack_ = g_BackColor;
    // The globals are saved above before this first overwrite; TearDown puts them back before the
    // panel itself is taken down.
    g_pLcdFonts = &fonts.tables();
    g_AsciiFont = 0;
    g_GbkFontSize = 0;
    g_ForeColor = kFore565;
    g_BackColor = kBack565;
}

void FontFixture::TearDown() {
    g_pLcdFonts = savedFonts_;
    g_AsciiFont = savedAsciiFont_;
    g_GbkFontSize = savedGbkSize_;
    g_ForeColor = savedFore_;
    g_BackColor = savedBack_;
    PanelFixture::TearDown();
}

char FontFixture::at(int x, int y, COLORREF fore, COLORREF back) const {
    const COLORREF pixel = canvas.getPixel(x, y);
    // The order decides when colours coincide: equal fore and back read as 'F', and a white fore
    // reads as 'F' rather than '.'.
    if (pixel == fore) return 'F';
    if (pixel == back) return 'B';
    return pixel == kUntouched ? '.' : '?';
}

// Rows run from top to bottom, one string of w letters each, so a 3 x 2 area may read "FFB",
// "B.B".
std::vector<std::string> FontFixture::picture(int x, int y, int w, int h, COLORREF fore, COLORREF back) const {
    std::vector<std::string> rows;
    for (int r = 0; r < h; ++r) {
        std::string row;
        for (int c = 0; c < w; ++c) row += at(x + c, y + r, fore, back);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace testing_support
