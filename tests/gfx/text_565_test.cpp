/*
 * Checks the opaque, transparent and compact text renderers on synthetic font tables. A test sets
 * a few glyph bits, chooses the font and GBK size through global state, draws a short string and
 * reads the cells back as letters: 'F' for foreground, 'B' for background and '.' for untouched.
 * Since opaque cells paint their background, even an empty glyph shows where its cell lies. The
 * cases cover bit order, cell size, advances, line steps, the right edge, unusual bytes and
 * missing tables.
 */
#include "gfx/text_565.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lcd/colour.h"
#include "gfx/font_tables.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"
#include "tests/support/font_fixture.h"

namespace {

using testing_support::AsciiIndex;
using testing_support::FontTable;
using Pixels = std::vector<std::pair<int, int>>;  // (column, row)

// No test here sets the colours, so these two must match the ones the fixture chooses.
constexpr COLORREF kFore = Rgb565ToColorref(0xF800);
constexpr COLORREF kBack = Rgb565ToColorref(0x001F);
// One GBK character: a lead byte and a trail byte.
constexpr char kGbkChar[] = "\xB0\xA1";

// A digit table stores its glyphs in the order of this string, so the position of a character is
// its glyph number. The character must be in the string, or the result is npos.
std::size_t DigitIndex(const char* glyphs, char c) { return std::string(glyphs).find(c); }

// A GBK glyph of the given side with the top-left pixel and the rightmost pixel of row 1 set.
std::vector<std::uint8_t> CornerGbkGlyph(int side) {
    // Rows are padded to whole bytes, so a side of 20 takes 3 bytes per row.
    const int rowBytes = (side + 7) / 8;
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(rowBytes * side));
    bits[0] = 0x80;
    // The leftmost pixel is the high bit. For side 20 the last pixel of row 1 is in byte 3 + 19 /
    // 8 = 5, with the bit 0x80 >> 3 = 0x10.
    bits[static_cast<std::size_t>(rowBytes + (side - 1) / 8)] = static_cast<std::uint8_t>(0x80 >> ((side - 1) % 8));
    return bits;
}

class Text565 : public testing_support::FontFixture {
protected:
    char At(int x, int y) const { return at(x, y, kFore, kBack); }

    // The cell at (x, y) holds exactly the set pixels, the rest in the background (opaque) or
    // untouched (transparent), and nothing is drawn right of or below it.
    void ExpectCell(int x, int y, int w, int h, const Pixels& set, bool opaque) const {
        std::vector<std::string> expected(static_cast<std::size_t>(h),
                                          std::string(static_cast<std::size_t>(w), opaque ? 'B' : '.'));
        // The pairs are (column, row), while the picture is indexed by row first.
        for (const auto& [col, row] : set) expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = 'F';
        EXPECT_EQ(picture(x, y, w, h, kFore, kBack), expected);
        // The first pixel past the cell is probed on the right and below, so the cell's size is
        // checked as well as its contents.
        EXPECT_EQ(At(x + w, y), '.');
        EXPECT_EQ(At(x, y + h), '.');
    }
};

// The size in a case is what the renderer paints, which can differ from the table's: font 6 reads
// a 16 x 24 table but fills 23 rows.
struct AsciiLayoutCase {
    const char* name;
    std::uint8_t font;
    FontTable table;
    std::size_t glyph;
    char c;
    std::vector<std::pair<int, std::uint8_t>> bytes;  // (offset in the glyph, value)
    int w, h;
    Pixels set;
};

class AsciiLayout565 : public Text565, public ::testing::WithParamInterface<AsciiLayoutCase> {};

// Each glyph sets its top-left pixel and the last pixel of row 1, written in the table's own
// bit order, so a wrong bit order, row stride or cell shows as misplaced pixels.
const AsciiLayoutCase kAsciiLayouts[] = {
    {"Font0_6x12", 0, &FontTables::ascii6x12, AsciiIndex('A'), 'A', {{0, 0x01}, {1, 0x20}}, 6, 12, {{0, 0}, {5, 1}}},
    {"Font2_8x16", 2, &FontTables::ascii8x16, AsciiIndex('A'), 'A', {{0, 0x80}, {1, 0x01}}, 8, 16, {{0, 0}, {7, 1}}},
    {"Font7_Draws8x16", 7, &FontTables::ascii8x16, AsciiIndex('A'), 'A', {{0, 0x80}}, 8, 16, {{0, 0}}},
    {"Font99_Draws8x16", 99, &FontTables::ascii8x16, AsciiIndex('A'), 'A', {{0, 0x80}}, 8, 16, {{0, 0}}},
    {"Font3_10x20", 3, &FontTables::ascii10x20, AsciiIndex('A'), 'A', {{0, 0x01}, {3, 0x02}}, 10, 20, {{0, 0}, {9, 1}}},
    {"Font4_10x20", 4, &FontTables::ascii10x20, AsciiIndex('A'), 'A', {{0, 0x01}, {3, 0x02}}, 10, 20, {{0, 0}, {9, 1}}},
    {"Font5_12x24", 5, &FontTables::ascii12x24, AsciiIndex('A'), 'A', {{0, 0x01}, {3, 0x08}}, 12, 24,
     {{0, 0}, {11, 1}}},
    {"Font6_16x24", 6, &FontTables::ascii16x24, AsciiIndex('A'), 'A', {{0, 0x80}, {3, 0x01}}, 16, 23,
     {{0, 0}, {15, 1}}},
    {"Font9_24x28", 9, &FontTables::digits24x28, DigitIndex(kDigits24x28Glyphs, '7'), '7', {{0, 0x01}, {5, 0x80}},
     24, 28, {{0, 0}, {23, 1}}},
    {"Font9_W", 9, &FontTables::digits24x28, DigitIndex(kDigits24x28Glyphs, 'W'), 'W', {{0, 0x01}}, 24, 28,
     {{0, 0}}},
    {"Font10_32x46", 10, &FontTables::digits32x46, DigitIndex(kDigits32x46Glyphs, '5'), '5', {{0, 0x80}, {7, 0x01}},
     32, 46, {{0, 0}, {31, 1}}},
    {"Font10_Minus", 10, &FontTables::digits32x46, DigitIndex(kDigits32x46Glyphs, '-'), '-', {{0, 0x80}}, 32, 46,
     {{0, 0}}},
};

TEST_P(AsciiLayout565, OpaqueGlyphFollowsTheTablesBitOrder) {
    const AsciiLayoutCase& k = GetParam();
    // Tables differ in bit order. In the 10 x 20 table the low bit is leftmost and a row takes two
    // bytes, so offset 3 with 0x02 is column 8 + 1 = 9 of row 1. In the 8 x 16 table the high bit
    // is leftmost, so 0x01 is column 7.
    for (const auto& [offset, value] : k.bytes) fonts.glyph(k.table, k.glyph)[offset] = value;
    g_AsciiFont = k.font;
    // The renderer takes a string, so the single character needs its own terminator.
    const char text[] = {k.c, 0};
    GfxText565(20, 30, text);
    ExpectCell(20, 30, k.w, k.h, k.set, true);
}

INSTANTIATE_TEST_SUITE_P(Fonts, AsciiLayout565, ::testing::ValuesIn(kAsciiLayouts),
                         [](const auto& p) { return std::string(p.param.name); });

// The size code is not the size in pixels: code 9 means a cell of 20 x 20.
struct GbkLayoutCase {
    std::uint8_t sizeCode;
    int side;
};

class GbkLayout565 : public Text565, public ::testing::WithParamInterface<GbkLayoutCase> {};

TEST_P(GbkLayout565, OpaqueAndTransparentUseTheSameCell) {
    const GbkLayoutCase& k = GetParam();
    fonts.addGbkGlyph(0xB0, 0xA1, k.sizeCode, CornerGbkGlyph(k.side));
    g_GbkFontSize = k.sizeCode;
    GfxText565(10, 10, kGbkChar);
    ExpectCell(10, 10, k.side, k.side, {{0, 0}, {k.side - 1, 1}}, true);
    // The second drawing lies far enough to the right not to touch the first, even at 48 pixels.
    GfxTextTransparent565(200, 10, kGbkChar);
    ExpectCell(200, 10, k.side, k.side, {{0, 0}, {k.side - 1, 1}}, false);
}

// Codes 0 and 8 share the 16-pixel cell, 9 and 12 the 20-pixel one, 13 and 16 the 24-pixel one.
// From 17 to 19 each code has its own size.
INSTANTIATE_TEST_SUITE_P(SizeCodes, GbkLayout565,
                         ::testing::Values(GbkLayoutCase{0, 16}, GbkLayoutCase{8, 16}, GbkLayoutCase{9, 20},
                                           GbkLayoutCase{12, 20}, GbkLayoutCase{13, 24}, GbkLayoutCase{16, 24},
                                           GbkLayoutCase{17, 32}, GbkLayoutCase{18, 40}, GbkLayoutCase{19, 48}),
                         [](const auto& p) { return "Code" + std::to_string(p.param.sizeCode); });

// The glyph exists under code 20 but has no cell size to be drawn in. Both bytes are consumed
// without an advance, so the letter after them lands at column 0.
TEST_F(Text565, SizeCodeTwentyConsumesThePairAndDrawsNothing) {
    fonts.addGbkGlyph(0xB0, 0xA1, 20, CornerGbkGlyph(48));
    fonts.glyph(&FontTables::ascii6x12, AsciiIndex('A'))[0] = 0x01;
    g_GbkFontSize = 20;
    GfxText565(0, 0,
               "\xB0\xA1"
               "A");
    ExpectCell(0, 0, 6, 12, {{0, 0}}, true);
}

TEST_F(Text565, SizeCodeMustMatchExactly) {
    fonts.addGbkGlyph(0xB0, 0xA1, 12, CornerGbkGlyph(20));
    g_GbkFontSize = 12;
    GfxText565(0, 0, kGbkChar);
    EXPECT_EQ(At(0, 0), 'F');
    g_GbkFontSize = 9;  // the same 20 x 20 cell, but not the glyph's code
    GfxText565(0, 0, kGbkChar);
    // The opaque cell is painted even though no glyph matches, so it wipes out the pixel that the
    // first call set.
    ExpectCell(0, 0, 20, 20, {}, true);
}

TEST_F(Text565, MissingGbkGlyphIsABlankCellWhenOpaqueAndTheEndWhenTransparent) {
    fonts.fillGlyph(&FontTables::ascii6x12, AsciiIndex('A'));
    GfxText565(0, 0,
               "\xB0\xA1"
               "A");
    // The missing character still takes its 16 columns, and the letter after it starts at column
    // 16.
    EXPECT_EQ(picture(0, 0, 16, 16, kFore, kBack), std::vector<std::string>(16, std::string(16, 'B')));
    EXPECT_EQ(At(16, 0), 'F');

    GfxTextTransparent565(0, 100,
                          "A\xB0\xA1"
                          "A");
    EXPECT_EQ(At(0, 100), 'F');
    // The transparent renderer stops at the missing glyph. Column 22 is 6 + 16, where the last
    // letter would start if it went on.
    EXPECT_EQ(At(6, 100), '.');
    EXPECT_EQ(At(22, 100), '.');
}

// A 16-pixel cell at 465 would end at 481, past the 480 columns, and is not drawn even in part. At
// 464 it ends exactly at the edge.
TEST_F(Text565, GbkCellThatWouldPassTheEdgeEndsTheText) {
    fonts.addGbkGlyph(0xB0, 0xA1, 0, CornerGbkGlyph(16));
    GfxText565(465, 0, kGbkChar);
    EXPECT_EQ(At(465, 0), '.');
    GfxText565(464, 50, kGbkChar);
    EXPECT_EQ(At(464, 50), 'F');
    // The last pixel of the cell: column 464 + 15 and row 50 + 15.
    EXPECT_EQ(At(479, 65), 'B');
}

TEST_F(Text565, LoneLeadByteEndsTheText) {
    fonts.fillGlyph(&FontTables::ascii6x12, AsciiIndex('A'));
    // The bytes after the NUL must not be read as the trail and the rest of the text.
    const char text[] = {'A', '\xB0', '\0', 'A', '\0'};
    GfxText565(0, 0, text);
    EXPECT_EQ(At(5, 0), 'F');
    EXPECT_EQ(At(6, 0), '.');
}

TEST_F(Text565, ControlAndHighBytesAreSkippedWithoutAdvancing) {
    fonts.fillGlyph(&FontTables::ascii6x12, AsciiIndex('A'));
    GfxText565(0, 0,
               "A\x01\x0A\x7F\x80\xA0\xF8\xFF"
               "A");
    // The second letter fills columns 6 to 11, directly after the first, so none of the bytes
    // between them moved the position.
    EXPECT_EQ(At(11, 0), 'F');
    EXPECT_EQ(At(12, 0), '.');
    // Row 16 is where a second line would start, so the 0x0A did not break the line either.
    EXPECT_EQ(At(0, 16), '.');
}

// The start column is chosen for each font so that the last cells fall next to its stop limit.
struct EdgeCase {
    const char* name;
    std::uint8_t font;
    int startX;
    int lastCellX;   // left column of the last cell drawn
    int firstBlank;  // first column left untouched, or -1 when the last cell reaches the edge
};

class RightEdge565 : public Text565, public ::testing::WithParamInterface<EdgeCase> {};

// Font 0 stops once x > 474, fonts 3 to 5 once x > 468, the others once x >= 480.
const EdgeCase kEdges[] = {
    {"Font0", 0, 3, 471, 477}, {"Font3", 3, 0, 460, 470}, {"Font4", 4, 0, 460, 470},
    {"Font5", 5, 6, 462, 474}, {"Font2", 2, 4, 476, -1},  {"Font6", 6, 8, 472, -1},
};

// The limit is tested before a glyph is drawn. Font 0 from column 3 reaches 471, which is within
// 474, and draws up to 476; the next start, 477, is past the limit. Font 2 from column 4 still
// draws at 476, and the panel edge cuts that cell off.
TEST_P(RightEdge565, LastGlyphFollowsTheFontsStopRule) {
    const EdgeCase& k = GetParam();
    g_AsciiFont = k.font;
    // A hundred letters are more than any of these fonts fits on a line: even at 6 pixels each
    // they need 600 columns.
    GfxText565(static_cast<std::uint16_t>(k.startX), 0, std::string(100, 'A').c_str());
    EXPECT_EQ(At(k.lastCellX, 0), 'B');
    if (k.firstBlank >= 0) {
        EXPECT_EQ(At(k.firstBlank - 1, 0), 'B');
        EXPECT_EQ(At(k.firstBlank, 0), '.');
    } else {
        EXPECT_EQ(At(479, 0), 'B');
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, RightEdge565, ::testing::ValuesIn(kEdges),
                         [](const auto& p) { return std::string(p.param.name); });

// The width is the sum of the advances, and a dot is narrower than a digit: font 0 has 6 + 4 + 6 =
// 16, font 3 has 10 + 8 + 10 = 28 and font 10 has 32 + 16 + 32 = 80.
struct AdvanceCase {
    const char* name;
    std::uint8_t font;
    const char* text;
    int width;
};

class Advance565 : public Text565, public ::testing::WithParamInterface<AdvanceCase> {};

// The glyphs are empty, so the background alone marks the end of the text. Fonts 9 and 10 give a
// blank a full cell and end the text at a character they lack: "12:34" is 48 wide, just two
// digits.
TEST_P(Advance565, TextCoversItsAdvances) {
    const AdvanceCase& k = GetParam();
    g_AsciiFont = k.font;
    GfxText565(0, 0, k.text);
    EXPECT_EQ(At(k.width - 1, 0), 'B');
    EXPECT_EQ(At(k.width, 0), '.');
}

INSTANTIATE_TEST_SUITE_P(Fonts, Advance565,
                         ::testing::Values(AdvanceCase{"Font0Dot", 0, "1.5", 16}, AdvanceCase{"Font3Dot", 3, "1.5", 28},
                                           AdvanceCase{"Font5Dot", 5, "1.5", 32}, AdvanceCase{"Font6Dot", 6, "1.5", 40},
                                           AdvanceCase{"Font9Dot", 9, "1.5", 56},
                                           AdvanceCase{"Font10Dot", 10, "1.5", 80},
                                           AdvanceCase{"Font9Blank", 9, "1 5", 72},
                                           AdvanceCase{"Font9StopsAtColon", 9, "12:34", 48},
                                           AdvanceCase{"Font10StopsAtLetter", 10, "1A1", 32}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Text565, Font6DotIsTheDotBitmapInAnEightPixelCell) {
    // The font's own '.' glyph is filled to show that it is not used. If it were, the cell would
    // be solid and not hold a small round dot.
    fonts.fillGlyph(&FontTables::ascii16x24, AsciiIndex('.'));
    g_AsciiFont = 6;
    GfxText565(0, 0, ".");
    ExpectCell(0, 0, 8, 24, {{3, 11}, {4, 11}, {2, 12}, {3, 12}, {4, 12}, {5, 12}, {1, 13}, {2, 13},
                             {3, 13}, {4, 13}, {5, 13}, {6, 13}, {1, 14}, {2, 14}, {3, 14}, {4, 14},
                             {5, 14}, {6, 14}, {2, 15}, {3, 15}, {4, 15}, {5, 15}, {3, 16}, {4, 16}},
               true);
}

// The 8 x 20 background covers rows 0 to 19, and the 8 x 8 dot starts on row 19. Together they end
// at row 26.
TEST_F(Text565, Font9DotFillsEightByTwentyAndDrawsTheDotAtRow19) {
    g_AsciiFont = 9;
    GfxText565(0, 0, ".");
    EXPECT_EQ(At(0, 0), 'B');
    EXPECT_EQ(At(3, 20), 'F');  // dot row 1
    EXPECT_EQ(At(0, 26), 'B');  // dot row 7
    EXPECT_EQ(At(0, 27), '.');
    EXPECT_EQ(At(8, 0), '.');
}

TEST_F(Text565, Font6KeepsTheLastRowOfTheCell) {
    fonts.fillGlyph(&FontTables::ascii16x24, AsciiIndex('A'));
    g_AsciiFont = 6;
    GfxText565(0, 0, "A");
    // Row 22 is the last one painted, and it must hold the glyph's own pixels; row 23 stays
    // untouched.
    EXPECT_EQ(At(15, 22), 'F');
    EXPECT_EQ(At(15, 23), '.');
}

// The step to the next line is separate from the height of the letters: font 0 is 12 high but
// steps by 16.
struct LineCase {
    const char* name;
    std::uint8_t font;
    std::uint8_t gbkSize;
    int cellHeight;
    int step;
};

class LineStep565 : public Text565, public ::testing::WithParamInterface<LineCase> {};

// The bottom row of the second line's cell gives away the step. The size code can raise it above
// the font's own: with font 0, code 9 steps 20 and codes 13 and 16 step 24, while 17 is back at
// 16.
TEST_P(LineStep565, CarriageReturnStepsByFontAndSizeCode) {
    const LineCase& k = GetParam();
    g_AsciiFont = k.font;
    g_GbkFontSize = k.gbkSize;
    GfxText565(10, 0, "AA\rA");
    EXPECT_EQ(At(10, k.step + k.cellHeight - 1), 'B');
    EXPECT_EQ(At(10, k.step + k.cellHeight), '.');
    // The new line starts at the x passed in, 10, and not at the left edge of the panel.
    EXPECT_EQ(At(9, k.step), '.');
}

INSTANTIATE_TEST_SUITE_P(Fonts, LineStep565,
                         ::testing::Values(LineCase{"Font0", 0, 0, 12, 16}, LineCase{"Font5", 5, 0, 24, 24},
                                           LineCase{"Font3", 3, 0, 20, 20}, LineCase{"Font4", 4, 0, 20, 20},
                                           LineCase{"Gbk9", 0, 9, 12, 20}, LineCase{"Gbk13", 0, 13, 12, 24},
                                           LineCase{"Gbk16", 0, 16, 12, 24}, LineCase{"Gbk17", 0, 17, 12, 16}),
                         [](const auto& p) { return std::string(p.param.name); });

// Only the carriage return moves to a new line. After a line feed the second letter follows
// directly, in columns 6 to 11.
TEST_F(Text565, LineFeedIsSkippedInBoth565Renderers) {
    fonts.fillGlyph(&FontTables::ascii6x12, AsciiIndex('A'));
    GfxText565(0, 0, "A\nA");
    GfxTextTransparent565(0, 100, "A\nA");
    EXPECT_EQ(At(11, 0), 'F');
    EXPECT_EQ(At(11, 100), 'F');
    EXPECT_EQ(At(0, 16), '.');
    EXPECT_EQ(At(0, 116), '.');
}

TEST_F(Text565, TransparentFont5IsOnePixelLower) {
    fonts.glyph(&FontTables::ascii12x24, AsciiIndex('A'))[0] = 0x01;
    g_AsciiFont = 5;
    GfxText565(0, 0, "A");
    GfxTextTransparent565(100, 0, "A");
    // The opaque renderer has the marked pixel on row 0 and the transparent one on row 1, although
    // both were called with y = 0.
    EXPECT_EQ(At(0, 0), 'F');
    EXPECT_EQ(At(100, 0), '.');
    ExpectCell(100, 1, 12, 24, {{0, 0}}, false);
}

struct TransparentFontCase {
    const char* name;
    std::uint8_t font;
    FontTable table;
    std::size_t zero;  // glyph index of "0"
    int w, h;
};

class TransparentFonts565 : public Text565, public ::testing::WithParamInterface<TransparentFontCase> {};

TEST_P(TransparentFonts565, PlotsOnlySetBitsWithTheFontsTable) {
    const TransparentFontCase& k = GetParam();
    // With all eight bits set the order of the bits does not matter, so one pattern serves the
    // tables of either order.
    fonts.glyph(k.table, k.zero)[0] = 0xFF;
    g_AsciiFont = k.font;
    GfxTextTransparent565(0, 0, "0 0");
    // The first byte of the glyph covers row 0 from the left; the blank draws nothing.
    const int firstRowPixels = k.w < 8 ? k.w : 8;
    Pixels set;
    for (int c = 0; c < firstRowPixels; ++c) set.push_back({c, 0});
    ExpectCell(0, 0, k.w, k.h, set, false);
    // The blank in the middle plots nothing but still advances, so the second zero starts two
    // cells in.
    EXPECT_EQ(At(2 * k.w, 0), 'F');
}

// Fonts 6 and 9 have no table of their own in the transparent renderer and use the 8 x 16 glyphs.
INSTANTIATE_TEST_SUITE_P(
    Fonts, TransparentFonts565,
    ::testing::Values(TransparentFontCase{"Font0", 0, &FontTables::ascii6x12, AsciiIndex('0'), 6, 12},
                      TransparentFontCase{"Font3", 3, &FontTables::ascii10x20, AsciiIndex('0'), 10, 20},
                      TransparentFontCase{"Font4", 4, &FontTables::ascii10x20, AsciiIndex('0'), 10, 20},
                      TransparentFontCase{"Font6Draws8x16", 6, &FontTables::ascii8x16, AsciiIndex('0'), 8, 16},
                      TransparentFontCase{"Font9Draws8x16", 9, &FontTables::ascii8x16, AsciiIndex('0'), 8, 16},
                      TransparentFontCase{"Font10", 10, &FontTables::digits32x46, DigitIndex(kDigits32x46Glyphs, '0'),
                                          32, 46}),
    [](const auto& p) { return std::string(p.param.name); });

// With font 3 the compact renderer uses the 8 x 16 glyphs, so two letters end at column 15. Font 5
// gets its full 12 x 24 cell, on the row that was asked for.
TEST_F(Text565, CompactDrawsOnlyFont5WithItsOwnGlyphs) {
    fonts.fillGlyph(&FontTables::ascii8x16, AsciiIndex('A'));
    fonts.fillGlyph(&FontTables::ascii12x24, AsciiIndex('A'));
    g_AsciiFont = 3;
    GfxTextCompact565(0, 0, "AA");
    EXPECT_EQ(At(15, 15), 'F');
    EXPECT_EQ(At(16, 0), '.');
    g_AsciiFont = 5;
    GfxTextCompact565(0, 100, "A");
    ExpectCell(
        0, 100, 12, 24,
        [] {
            Pixels all;
            for (int r = 0; r < 24; ++r) {
                for (int c = 0; c < 12; ++c) all.push_back({c, r});
            }
            return all;
        }(),
        true);
}

// Codes 5 and 6 both have a 16-pixel cell, but a glyph is found only under the code it was stored
// with. Code 6 therefore paints an empty cell.
TEST_F(Text565, CompactFindsGbkGlyphsByExactSizeCode) {
    fonts.addGbkGlyph(0xB0, 0xA1, 5, CornerGbkGlyph(16));
    g_GbkFontSize = 5;
    GfxTextCompact565(0, 0, kGbkChar);
    ExpectCell(0, 0, 16, 16, {{0, 0}, {15, 1}}, true);
    g_GbkFontSize = 6;
    GfxTextCompact565(0, 50, kGbkChar);
    ExpectCell(0, 50, 16, 16, {}, true);
}

using Renderer = void (*)(std::uint16_t, std::uint16_t, const char*);

// A missing table must end in no drawing, not in a read through a null pointer. The pixels are
// compared once at the end, so a stray mark from any of the calls would show there.
TEST_F(Text565, MissingTablesDrawNothing) {
    fonts.fillGlyph(&FontTables::ascii6x12, AsciiIndex('A'));
    fonts.addGbkGlyph(0xB0, 0xA1, 0, CornerGbkGlyph(16));
    for (const Renderer render : {&GfxText565, &GfxTextTransparent565, &GfxTextCompact565}) {
        g_pLcdFonts = nullptr;
        render(0, 0, "A\xB0\xA1");

        // A copy is changed, so the fixture's own tables stay whole for the next renderer.
        FontTables withoutAscii = fonts.tables();
        withoutAscii.ascii6x12 = nullptr;
        // Both tables go because the renderers differ in what they fall back on: the compact one
        // draws small text from the 8 x 16 glyphs.
        withoutAscii.ascii8x16 = nullptr;
        // The global points to a local copy, which must live until the call has returned.
        g_pLcdFonts = &withoutAscii;
        render(0, 0, "A");

        FontTables withoutGbk = fonts.tables();
        withoutGbk.gbkGlyphIndex = nullptr;
        g_pLcdFonts = &withoutGbk;
        render(0, 0, "\xB0\xA1");
    }
    // The font 6 dot comes from its own bitmap, so that pointer needs a case of its own. Without
    // it not even the background of the dot's cell is painted.
    FontTables withoutDot = fonts.tables();
    withoutDot.monoDot8x8 = nullptr;
    g_pLcdFonts = &withoutDot;
    g_AsciiFont = 6;
    GfxText565(0, 0, ".");
    EXPECT_EQ(picture(0, 0, 40, 30, kFore, kBack), std::vector<std::string>(30, std::string(40, '.')));
}

}  // namespace
