/*
 * Draws text with the wrapping, vertical and fixed-width RGB565 renderers and checks the pixels
 * they leave. A test sets bits in the fixture's glyph tables, selects a font through g_AsciiFont
 * or g_GbkFontSize where the case depends on it, draws, and reads the canvas back as characters:
 * 'F' for foreground, 'B' for background, '.' for a pixel nothing wrote to. The font globals have
 * to be set before the draw call, because the renderers take no font argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lcd/colour.h"
#include "gfx/font_tables.h"
#include "gfx/text_565.h"
#include "gfx/text_state.h"
#include "tests/support/font_fixture.h"

namespace {

using testing_support::AsciiIndex;

// Both colours start as RGB565 values, so a pixel written by a 565 renderer compares equal without
// rounding.
constexpr COLORREF kFore = Rgb565ToColorref(0xF800);
constexpr COLORREF kBack = Rgb565ToColorref(0x001F);

class TextExtras565 : public testing_support::FontFixture {
protected:
    char At(int x, int y) const { return at(x, y, kFore, kBack); }
};

struct WrapCase {
    const char* name;
    std::uint8_t font;
    int advance;
    int lineStep;
};

class Wrap565 : public TextExtras565, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrap565, BreaksOnceAfterTheNthCharacter) {
    const WrapCase& k = GetParam();
    for (const char c : std::string("ABCDEFG")) {
        // Marks the top-left pixel of each letter in both tables, so one body serves all three
        // fonts. The 8 x 16 table keeps its left pixel in bit 7, the 12 x 24 table in bit 0.
        fonts.glyph(&FontTables::ascii8x16, AsciiIndex(c))[0] = 0x80;
        fonts.glyph(&FontTables::ascii12x24, AsciiIndex(c))[0] = 0x01;
    }
    g_AsciiFont = k.font;
    GfxTextWrap565(10, 0, "ABCDEFG", 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(10 + i * k.advance, 0), 'F') << i;
    EXPECT_EQ(At(10 + 3 * k.advance, 0), '.');
    // Four letters on the second line show that the count of 3 does not break again after "DEF".
    // With font 5 the second line starts at y 22, inside the 24 rows of the first.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(At(10 + i * k.advance, k.lineStep), 'F') << i;
}

INSTANTIATE_TEST_SUITE_P(Fonts, Wrap565,
                         ::testing::Values(WrapCase{"Font1", 1, 8, 16}, WrapCase{"Font2", 2, 8, 16},
                                           WrapCase{"Font5", 5, 12, 22}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TextExtras565, VerticalTurnsAsciiAQuarterCounterClockwise) {
    std::uint8_t* glyph = fonts.glyph(&FontTables::ascii8x16, AsciiIndex('A'));
    glyph[0] = 0x80;  // column 0, row 0
    glyph[1] = 0x01;  // column 7, row 1
    // The text runs upwards from y 100: the first 'A' fills rows 92 to 99, the second rows 84 to
    // 91, and row 100 itself stays untouched.
    GfxTextVertical565(10, 100, "AA");
    // Output row r is glyph column 7 - r, output column i is glyph row i.
    std::vector<std::string> cell(8, std::string(16, 'B'));
    cell[7][0] = 'F';
    cell[0][1] = 'F';
    std::vector<std::string> expected = cell;
    expected.insert(expected.end(), cell.begin(), cell.end());
    EXPECT_EQ(picture(10, 84, 16, 16, kFore, kBack), expected);
    EXPECT_EQ(At(10, 100), '.');
    EXPECT_EQ(At(26, 84), '.');
}

TEST_F(TextExtras565, VerticalTurnsGbkGlyphsAndBlanksMissingOnes) {
    std::vector<std::uint8_t> bits(32);
    bits[0] = 0x80;  // column 0, row 0
    bits[5] = 0x01;  // column 15, row 2
    fonts.addGbkGlyph(0xB0, 0xA1, 13, bits);
    g_GbkFontSize = 13;
    // The second character has no glyph, yet it still takes a 16 x 16 background cell at rows 68
    // to 83.
    GfxTextVertical565(0, 100, "\xB0\xA1\xB0\xA2");
    std::vector<std::string> expected(16, std::string(16, 'B'));
    expected[15][0] = 'F';
    expected[0][2] = 'F';
    EXPECT_EQ(picture(0, 84, 16, 16, kFore, kBack), expected);
    EXPECT_EQ(picture(0, 68, 16, 16, kFore, kBack), std::vector<std::string>(16, std::string(16, 'B')));
    EXPECT_EQ(At(0, 67), '.');
}

TEST_F(TextExtras565, VerticalLookupMatchesTheSizeCodeExactly) {
    // The glyph is solid ink, so a fallback from size 14 to the stored 13 would show as 'F'.
    std::vector<std::uint8_t> bits(32, 0xFF);
    fonts.addGbkGlyph(0xB0, 0xA1, 13, bits);
    g_GbkFontSize = 14;
    GfxTextVertical565(0, 100, "\xB0\xA1");
    EXPECT_EQ(picture(0, 84, 16, 16, kFore, kBack), std::vector<std::string>(16, std::string(16, 'B')));
}

struct FixedCase {
    const char* name;
    std::string text;
    // The count handed to the renderer; cells is what should be drawn after the limit of 40, so n
    // = 60 goes with cells = 40.
    std::uint16_t n;
    int cells;
};

class Fixed565 : public TextExtras565, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(Fixed565, PadsOrCutsToNCharacters) {
    const FixedCase& k = GetParam();
    fonts.fillGlyph(&FontTables::ascii6x12, AsciiIndex('A'));
    GfxTextFixed565(0, 0, k.text.c_str(), k.n);
    // For "A" with n = 60 this gives one text cell: 6 'F', then 39 * 6 = 234 'B', then 6 '.' to
    // show that drawing stopped there.
    const int textCells = std::min<int>(static_cast<int>(k.text.size()), k.cells);
    std::string row(static_cast<std::size_t>(6 * textCells), 'F');
    row.append(static_cast<std::size_t>(6 * (k.cells - textCells)), 'B');
    row.append(6, '.');
    EXPECT_EQ(picture(0, 0, static_cast<int>(row.size()), 1, kFore, kBack)[0], row);
}

INSTANTIATE_TEST_SUITE_P(Texts, Fixed565,
                         ::testing::Values(FixedCase{"Padded", "AA", 5, 5}, FixedCase{"Cut", "AAAAAA", 3, 3},
                                           FixedCase{"Exact", "AAAA", 4, 4}, FixedCase{"Empty", "", 2, 2},
                                           FixedCase{"PaddingClampedTo40", "A", 60, 40},
                                           FixedCase{"CutClampedTo40", std::string(50, 'A'), 45, 40}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
