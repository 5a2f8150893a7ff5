/*
 * Checks the opaque and the transparent renderer that write full 24-bit colours. Tests mark or
 * fill glyphs in the fixture's tables, set the font globals, draw, and compare canvas pixels as
 * 'F', 'B' or '.'. The opaque renderer paints a cell's clear bits in the background colour, while
 * the transparent one leaves them alone, so '.' inside a cell is a failure for the first and
 * expected for the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/font_tables.h"
#include "lcd/panel.h"
#include "gfx/text_rgb.h"
#include "gfx/text_state.h"
#include "tests/support/font_fixture.h"

namespace {

using testing_support::AsciiIndex;

// Neither survives a trip through RGB565, so a reduced colour shows.
constexpr COLORREF kFore = 0x00123457;
constexpr COLORREF kBack = 0x00654323;
constexpr char kGbkChar[] = "\xB0\xA1";

class TextRgb : public testing_support::FontFixture {
protected:
    // The base set-up runs first so that the colours assigned here are the ones in force when a
    // test draws.
    void SetUp() override {
        FontFixture::SetUp();
        g_ForeColor = kFore;
        g_BackColor = kBack;
    }
    char At(int x, int y) const { return at(x, y, kFore, kBack); }
};

TEST_F(TextRgb, Font7IsSixteenByThirtyTwoWithBitZeroLeft) {
    std::uint8_t* glyph = fonts.glyph(&FontTables::ascii16x32, AsciiIndex('A'));
    glyph[0] = 0x01;
    glyph[3] = 0x80;  // row 1, pixel 15
    g_AsciiFont = 7;
    GfxTextRgb(0, 0, "A");
    std::vector<std::string> expected(32, std::string(16, 'B'));
    expected[0][0] = 'F';
    expected[1][15] = 'F';
    EXPECT_EQ(picture(0, 0, 16, 32, kFore, kBack), expected);
    EXPECT_EQ(At(16, 0), '.');
    EXPECT_EQ(At(0, 32), '.');
}

TEST_F(TextRgb, Font7StopsOnceXPassesWidthMinus16) {
    g_AsciiFont = 7;
    // Cells start at 8, 24, 40 and so on; the 29th starts at 8 + 28 * 16 = 456, and the other 11
    // letters are dropped.
    GfxTextRgb(8, 0, std::string(40, 'A').c_str());
    EXPECT_EQ(At(463, 0), 'B');  // the cell at 456 is the last: after it x = 472 > 464
    EXPECT_EQ(At(472, 0), '.');
}

TEST_F(TextRgb, ColoursAreWrittenUnreduced) {
    fonts.glyph(&FontTables::ascii8x16, AsciiIndex('A'))[0] = 0x80;
    g_AsciiFont = 2;
    GfxTextRgb(0, 0, "A");
    EXPECT_EQ(canvas.getPixel(0, 0), kFore);
    EXPECT_EQ(canvas.getPixel(1, 0), kBack);
}

TEST_F(TextRgb, Font6DotIsAnOrdinaryGlyphWithAdvance16) {
    fonts.glyph(&FontTables::ascii16x24, AsciiIndex('.'))[0] = 0x80;
    g_AsciiFont = 6;
    // Two cells of 16 end at x 32, so the dot advanced by a full cell.
    GfxTextRgb(0, 0, ".A");
    EXPECT_EQ(At(0, 0), 'F');
    EXPECT_EQ(At(3, 11), 'B');  // no dot bitmap
    EXPECT_EQ(At(31, 0), 'B');
    EXPECT_EQ(At(32, 0), '.');
}

TEST_F(TextRgb, Font9EndsAtTheDot) {
    g_AsciiFont = 9;
    // The '1' takes 24 columns; neither the dot nor the '5' after it is drawn.
    GfxTextRgb(0, 0, "1.5");
    EXPECT_EQ(At(23, 0), 'B');
    EXPECT_EQ(At(24, 0), '.');
}

TEST_F(TextRgb, MissingGbkGlyphFillsTheCellInTheBackground) {
    g_GbkFontSize = 17;
    GfxTextRgb(0, 0, kGbkChar);
    EXPECT_EQ(picture(0, 0, 32, 32, kFore, kBack), std::vector<std::string>(32, std::string(32, 'B')));
    EXPECT_EQ(At(32, 0), '.');
}

// One line-break case: cellHeight is the height of the letter on the second line, step the
// distance from the first line's top to the second's.
struct LineCase {
    const char* name;
    bool transparent;
    std::uint8_t font;
    std::uint8_t gbkSize;
    const char* text;
    int cellHeight;
    int step;
};

class LineStepRgb : public TextRgb, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineStepRgb, LineBreaksStepByFontAndSizeCode) {
    const LineCase& k = GetParam();
    // All three tables are solid ink, so the height of the ink tells which one was used.
    // Transparent font 7 must end after 16 rows although the 16 x 32 glyph is filled as well.
    fonts.fillGlyph(&FontTables::ascii6x12, AsciiIndex('A'));
    fonts.fillGlyph(&FontTables::ascii8x16, AsciiIndex('A'));
    fonts.fillGlyph(&FontTables::ascii16x32, AsciiIndex('A'));
    g_AsciiFont = k.font;
    g_GbkFontSize = k.gbkSize;
    (k.transparent ? GfxTextTransparentRgb : GfxTextRgb)(10, 0, k.text);
    // For "Gbk17" the second 'A' covers rows 32 to 43, so row 43 is ink and row 44 is untouched.
    // Column 9 being clear shows that the new line does not start left of x 10.
    EXPECT_EQ(At(10, k.step + k.cellHeight - 1), 'F');
    EXPECT_EQ(At(10, k.step + k.cellHeight), '.');
    EXPECT_EQ(At(9, k.step), '.');
}

INSTANTIATE_TEST_SUITE_P(
    Renderers, LineStepRgb,
    ::testing::Values(LineCase{"Gbk17", false, 0, 17, "AA\rA", 12, 32}, LineCase{"Font7", false, 7, 0, "AA\rA", 32, 32},
                      LineCase{"LineFeed", false, 0, 0, "AA\nA", 12, 16},
                      LineCase{"Gbk13", false, 0, 13, "AA\rA", 12, 24},
                      LineCase{"TransparentLineFeed", true, 0, 0, "AA\nA", 12, 16},
                      LineCase{"TransparentGbk17HasNoTallStep", true, 0, 17, "AA\rA", 12, 16},
                      LineCase{"TransparentFont7Draws8x16", true, 7, 0, "AA\rA", 16, 16}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(TextRgb, TransparentPlotsOnlySetBitsAndLowersFont5) {
    fonts.glyph(&FontTables::ascii12x24, AsciiIndex('A'))[0] = 0x01;
    g_AsciiFont = 5;
    GfxTextTransparentRgb(0, 0, "A");
    std::vector<std::string> expected(25, std::string(12, '.'));
    // The bit belongs to glyph row 0 but lands on row 1: the transparent renderer puts font 5 one
    // pixel lower.
    expected[1][0] = 'F';
    EXPECT_EQ(picture(0, 0, 12, 25, kFore, kBack), expected);
}

TEST_F(TextRgb, TransparentGbkUsesTheLargeCellsAndEndsAtAMissingGlyph) {
    // 48 rows of 6 bytes make 288.
    std::vector<std::uint8_t> bits(288);
    bits[287] = 0x01;  // bottom-right pixel of a 48 x 48 glyph
    fonts.addGbkGlyph(0xB0, 0xA1, 19, bits);
    fonts.fillGlyph(&FontTables::ascii6x12, AsciiIndex('A'));
    g_GbkFontSize = 19;
    // The literal is split because the hex escape \xA2 would otherwise take in the 'A' as a
    // further digit.
    GfxTextTransparentRgb(0, 0, "\xB0\xA1\xB0\xA2" "A");
    EXPECT_EQ(At(47, 47), 'F');
    EXPECT_EQ(At(46, 47), '.');
    EXPECT_EQ(At(48, 0), '.');
}

TEST_F(TextRgb, NoFontTablesDrawNothing) {
    fonts.fillGlyph(&FontTables::ascii6x12, AsciiIndex('A'));
    g_pLcdFonts = nullptr;
    GfxTextRgb(0, 0, "A\xB0\xA1");
    GfxTextTransparentRgb(0, 0, "A");
    // A copy with one table removed checks the other null case: the font set exists, but the
    // selected font does not.
    FontTables withoutFont7 = fonts.tables();
    withoutFont7.ascii16x32 = nullptr;
    g_pLcdFonts = &withoutFont7;
    g_AsciiFont = 7;
    GfxTextRgb(0, 0, "A");
    // Even a background cell would show as 'B', so this rules out any write in the area.
    EXPECT_EQ(picture(0, 0, 32, 32, kFore, kBack), std::vector<std::string>(32, std::string(32, '.')));
}

}  // namespace
