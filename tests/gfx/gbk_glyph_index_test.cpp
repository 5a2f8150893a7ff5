/*
 * Checks the lookup of a two-byte character and size code in the tables behind g_pLcdFonts: the
 * choice among entries, large offsets and absent tables.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx/font_tables.h"
#include "gfx/gbk_glyph_index.h"
#include "tests/support/font_fixture.h"

namespace {

using GbkGlyphIndex = testing_support::FontFixture;

TEST_F(GbkGlyphIndex, FindsTheFirstEntryMatchingLeadTrailAndSizeCode) {
    const std::uint32_t first = fonts.addGbkGlyph(0xB0, 0xA1, 5, std::vector<std::uint8_t>(32));
    const std::uint32_t other = fonts.addGbkGlyph(0xB0, 0xA1, 12, std::vector<std::uint8_t>(60));
    // A second entry with the key of the first but another offset; the lookup must stay with the
    // first.
    fonts.addGbkGlyph(0xB0, 0xA1, 5, std::vector<std::uint8_t>(32));
    const std::uint8_t* bits = fonts.tables().gbkGlyphBits;
    EXPECT_EQ(GbkFindGlyph(0xB0, 0xA1, 5), bits + first);
    EXPECT_EQ(GbkFindGlyph(0xB0, 0xA1, 12), bits + other);
    EXPECT_EQ(GbkFindGlyph(0xB0, 0xA1, 9), nullptr);
    EXPECT_EQ(GbkFindGlyph(0xB0, 0xA2, 5), nullptr);
    EXPECT_EQ(GbkFindGlyph(0xB1, 0xA1, 5), nullptr);
}

TEST_F(GbkGlyphIndex, OffsetsPassSixtyFourKilobytes) {
    // This large glyph pushes the next offset past 65535. Cut to 16 bits, an offset of 70000 would
    // become 4464.
    fonts.addGbkGlyph(0xB0, 0xA1, 19, std::vector<std::uint8_t>(70000));
    const std::uint32_t far = fonts.addGbkGlyph(0xB0, 0xA2, 19, std::vector<std::uint8_t>(288));
    ASSERT_GT(far, 0xFFFFu);
    EXPECT_EQ(GbkFindGlyph(0xB0, 0xA2, 19), fonts.tables().gbkGlyphBits + far);
}

TEST_F(GbkGlyphIndex, NoTablesFindNothing) {
    fonts.addGbkGlyph(0xB0, 0xA1, 5, std::vector<std::uint8_t>(32));
    // A copy with only the bits pointer cleared, so the index still holds the entry.
    FontTables withoutBits = fonts.tables();
    withoutBits.gbkGlyphBits = nullptr;
    g_pLcdFonts = &withoutBits;
    EXPECT_EQ(GbkFindGlyph(0xB0, 0xA1, 5), nullptr);
    g_pLcdFonts = nullptr;
    EXPECT_EQ(GbkFindGlyph(0xB0, 0xA1, 5), nullptr);
}

}  // namespace
