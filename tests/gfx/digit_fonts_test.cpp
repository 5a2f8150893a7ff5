/*
 * Checks the two kinds of digit font, those cut from one wide strip and those with an image for
 * each glyph, by drawing texts on a 240 x 100 canvas and reading the pixels back. Alpha records
 * are built in the test with values that give away their column, row or record, so a glyph taken
 * from the wrong place changes the picture. Expected colours come from hand-worked constants or
 * from a second statement of the blend rule. The fixture saves and restores the background and
 * invert globals that some fonts read, and most checks rely on the canvas being cleared to white
 * before the draw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "lcd/colour.h"
#include "gfx/digit_font_descriptors.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"
#include "tests/support/packed_record.h"
#include "tests/support/panel_fixture.h"

namespace {

using testing_support::PackImageRecord;

// Doubles as the mark of an untouched pixel, so a draw whose result is white can't be told from no
// draw at all.
constexpr COLORREF kWhite = 0x00FFFFFF;

// Alpha records made here, kept alive for the test.
class Records {
public:
    // Calls alpha row by row, left to right, and packs the values into a record. The pointer
    // returned belongs to this object and dies with it.
    const std::uint8_t* Make(int w, int h, const std::function<std::uint8_t(int x, int y)>& alpha) {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) pixels.push_back(alpha(x, y));
        }
        // A list doesn't move its elements when it grows, so pointers handed out earlier stay good
        // while more records are added.
        return store_
            .emplace_back(PackImageRecord(static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), pixels))
            .data();
    }
    // A pattern that tells pixels and records apart.
    const std::uint8_t* Pattern(int w, int h, int seed) {
        // Pixel (0, 0) of seed 1 is 32; one step right adds 7, one step down 13 and the next seed
        // 31, each modulo 256.
        return Make(w, h,
                    [=](int x, int y) { return static_cast<std::uint8_t>((x * 7 + y * 13 + seed * 31 + 1) % 256); });
    }

private:
    std::list<std::vector<std::uint8_t>> store_;
};

// Every glyph of every font, at the sizes the fonts are drawn with.
DigitGlyphTable SyntheticGlyphs(Records& records) {
    // The table holds plain pointers into records, so records has to outlive it.
    DigitGlyphTable t;
    // Indexed by the position of the digit set in t.digits, so the order here must follow that of
    // the sets and there must be an entry for each.
    const std::pair<int, int> sizes[] = {{20, 22}, {28, 30}, {32, 36}, {32, 43}, {40, 45},
                                         {40, 62}, {40, 66}, {48, 76}, {52, 59}};
    // Raised before each use, which gives the records seeds 1, 2, 3 and so on, in the order they
    // are made.
    int seed = 0;
    for (std::size_t s = 0; s < t.digits.size(); ++s) {
        for (auto& digit : t.digits[s]) digit = records.Pattern(sizes[s].first, sizes[s].second, ++seed);
    }
    using G = DigitGlyph;
    // For a strip the width is that of the whole strip, not of one character: 168 columns hold
    // fourteen 12-wide cells.
    const std::tuple<G, int, int> glyphs[] = {
        {G::kUnit16A, 16, 15},      {G::kUnit16V, 16, 15},        {G::kUnit16W, 16, 15},
        {G::kUnit16C, 16, 18},      {G::kUnit16P, 16, 18},        {G::kUnit16m, 16, 15},
        {G::kUnit16u, 16, 15},      {G::kUnit24A, 24, 30},        {G::kUnit24V, 24, 30},
        {G::kUnit24W, 24, 30},      {G::kUnit24m, 24, 30},        {G::kUnit24u, 24, 30},
        {G::kDegC20x23, 20, 23},    {G::kGlyph52x59DegC, 52, 59}, {G::kGlyph40x62DegC, 40, 62},
        {G::kGlyph52x59W, 64, 59},  {G::kDot8x8, 8, 8},           {G::kDot12x12, 12, 12},
        {G::kDot16x16, 16, 16},     {G::kDot20x20, 20, 20},       {G::kDot16x32, 16, 32},
        {G::kStrip12x17, 168, 17},  {G::kStrip16x23, 240, 23},    {G::kStrip24x34, 336, 34},
        {G::kStrip24x34A, 168, 34}, {G::kStrip24x34B, 168, 34},   {G::kStrip12x16, 220, 16},
        {G::kStrip20x29, 324, 29}};
    for (const auto& [glyph, w, h] : glyphs) t.glyphs[static_cast<std::size_t>(glyph)] = records.Pattern(w, h, ++seed);
    return t;
}

// The inverted rule as it is defined: white minus the scaled colour, red and green through
// 8-bit values.
unsigned Channel(std::uint32_t c, int shift, unsigned mask) { return (c >> shift) & mask; }

// With fg 0xFFFF and a = 128, red is 255 - 124 = 131, which is 16 in five bits; green is 255 - 126
// = 129, which is 32 in six; blue is 31 - 15 = 16. Together they make 0x8410. At a = 0 the result
// is white whatever fg is.
std::uint16_t InvRule(std::uint16_t fg, unsigned a) {
    const unsigned red8 = 255 - (Channel(fg, 11, 31) * a >> 5);
    const unsigned green8 = 255 - Channel(fg, 5, 63) * a / 64;
    const unsigned blue5 = 31 - (Channel(fg, 0, 31) * a >> 8);
    return static_cast<std::uint16_t>((red8 >> 3) << 11 | (green8 >> 2) << 5 | blue5);
}

// Keeps the globals that fonts read from leaking between tests. SetUp stores both and turns invert
// mode off, but leaves the background colour as it finds it, so a test that depends on that colour
// sets it first.
class DigitFonts : public testing_support::PanelFixture {
protected:
    DigitFonts() : PanelFixture(240, 100) {}
    void SetUp() override {
        PanelFixture::SetUp();
        savedBack_ = g_BackColor;
        savedInvert_ = g_InvertMode;
        g_InvertMode = 0;
    }
    void TearDown() override {
        g_BackColor = savedBack_;
        g_InvertMode = savedInvert_;
        PanelFixture::TearDown();
    }

    // A copy of the whole canvas, row after row, so that it survives the clear before the next
    // draw.
    std::vector<COLORREF> Snapshot() const { return {canvas.data(), canvas.data() + canvas.width() * canvas.height()}; }

    // Every pixel of the w x h cell at (x, y) as the colour the rule gives strip column `column`.
    void ExpectCell(int x, int y, int w, int h, const std::function<COLORREF(int col, int row)>& expected,
                    const std::string& what) {
        // Counts the wrong pixels but reports just the first, because wrong++ is reached on a
        // mismatch alone. A misplaced 52 x 59 cell would otherwise give up to 3068 failures.
        int wrong = 0;
        for (int row = 0; row < h; ++row) {
            for (int col = 0; col < w; ++col) {
                if (canvas.getPixel(x + col, y + row) != expected(col, row) && wrong++ == 0) {
                    ADD_FAILURE() << what << ": pixel (" << col << ", " << row << ") of the cell at x " << x << " is 0x"
                                  << std::hex << canvas.getPixel(x + col, y + row) << ", expected 0x"
                                  << expected(col, row);
                }
            }
        }
    }

    // Holds only if the canvas was cleared to kWhite since the last draw that reached this area.
    void ExpectUntouched(int x, int y, int w, int h, const std::string& what) {
        ExpectCell(
            x, y, w, h, [](int, int) { return kWhite; }, what);
    }

    // A member, so the records live as long as the test body and the glyph tables it builds from
    // them.
    Records records;

private:
    std::uint32_t savedBack_ = 0;
    std::uint8_t savedInvert_ = 0;
};

// Strip alpha that names its column: row y is full where bit y % 9 of the column is set and
// empty elsewhere, so each pixel is the ink or the ground of its rule, and a cell drawn from
// another column shows.
std::uint8_t ColumnBit(int column, int row) { return (column >> row % 9 & 1) != 0 ? 255 : 0; }

// What the blends give at full and at no alpha, worked out by hand: the 565 blend mixes
// (a + 1) / 256 of fg with (255 - a) / 256 of bg, the Rgb blend a / 256 with (255 - a) / 256,
// each channel truncated.
struct InkAndGround {
    COLORREF ink;
    COLORREF ground;
    // Takes the column within the strip, not within the cell: callers add the cell's first column.
    // Column 12 is binary 1100, so its rows 2 and 3 are ink and rows 0, 1 and 4 to 8 ground, and
    // the pattern repeats from row 9.
    COLORREF at(int column, int row) const { return ColumnBit(column, row) != 0 ? ink : ground; }
};
// fg 0xF81F over bg 0x07E0: green 63 x 255 / 256 truncates to 62.
constexpr InkAndGround k565MagentaOverGreen = {Rgb565ToColorref(0xF81F), Rgb565ToColorref(0x07C0)};
// fg 0x00FF8000 over bg 0x0000FF40: 255 x 255 / 256 truncates to 254, 0x80 to 0x7F, 0x40 to 0x3F.
constexpr InkAndGround kRgbBlueOverGreen = {0x00FE7F00, 0x0000FE3F};
// White at full alpha is 255 x 255 / 256, truncated to 254, hence 0xFE and not 0xFF.
constexpr InkAndGround kRgbWhiteOverBlack = {0x00FEFEFE, 0x00000000};

TEST_F(DigitFonts, StripAdvancesGiveEachGlyphItsOwnWidthInBothFamilies) {
    // Nine row bits can name columns up to 511, so the 168 columns here all look different.
    const std::uint8_t* strip = records.Make(168, 17, ColumnBit);
    DigitGlyphTable glyphs;
    glyphs.glyphs[static_cast<std::size_t>(DigitGlyph::kStrip12x17)] = strip;
    // "12.5V": advances 12, 12, 8, 12; the V starts 44 right of the pen and ends at 52.
    struct Cell {
        int penOffset, column, width;
    };
    // A digit's column is its value times 12, so the '5' starts at 60. The point and the V have
    // columns of their own, 120 and 144, and are 8 wide.
    const Cell cells[] = {{0, 12, 12}, {12, 24, 12}, {24, 120, 8}, {32, 60, 12}, {44, 144, 8}};
    constexpr std::uint16_t fg565 = 0xF81F, bg565 = 0x07E0;
    constexpr COLORREF fgRgb = 0x00FF8000, bgRgb = 0x0000FF40;
    const struct {
        const char* name;
        const StripFontDescriptor& font;
        std::uint32_t fg, bg;
        InkAndGround colours;
    } families[] = {
        {"565", kGfx12x17Digits565, fg565, bg565, k565MagentaOverGreen},
        {"Rgb", kGfx12x17DigitsRgb, fgRgb, bgRgb, kRgbBlueOverGreen},
    };
    // One table of cells serves both families: the layout must agree and just the colours differ.
    for (const auto& family : families) {
        canvas.clear(kWhite);
        DrawStripFont(family.font, glyphs, {10, 5, "12.5V", family.fg, family.bg});
        for (const Cell& c : cells) {
            ExpectCell(
                10 + c.penOffset, 5, c.width, 17,
                [&](int col, int row) { return family.colours.at(c.column + col, row); }, family.name);
        }
        // The text ends at 10 + 52 = 62. A V drawn at a digit's width of 12 would spill into this
        // area.
        ExpectUntouched(10 + 52, 5, 20, 17, std::string(family.name) + " right of the pen's end");
        ExpectUntouched(10, 5 + 17, 52, 1, std::string(family.name) + " below the strip");
    }
}

TEST_F(DigitFonts, SplitStripDrawsLowDigitsFromTheFirstStripAndTheRestFromTheSecond) {
    // The second strip is the first one's negative: a cell from the wrong strip shows.
    const std::uint8_t* stripA = records.Make(168, 34, ColumnBit);
    // Swapping ink and ground, rather than using a new pattern, makes each pixel of a cell differ
    // between the two strips.
    const std::uint8_t* stripB =
        records.Make(168, 34, [](int x, int y) { return static_cast<std::uint8_t>(255 - ColumnBit(x, y)); });
    DigitGlyphTable glyphs;
    glyphs.glyphs[static_cast<std::size_t>(DigitGlyph::kStrip24x34A)] = stripA;
    glyphs.glyphs[static_cast<std::size_t>(DigitGlyph::kStrip24x34B)] = stripB;
    // The inner function copies column, so it can be stored in a Cell after this one has returned.
    const auto fromA = [](int column) {
        return [=](int col, int row) { return kRgbWhiteOverBlack.at(column + col, row); };
    };
    // Ink and ground trade places here to match the negative strip.
    const auto fromB = [](int column) {
        return [=](int col, int row) {
            return ColumnBit(column + col, row) != 0 ? kRgbWhiteOverBlack.ground : kRgbWhiteOverBlack.ink;
        };
    };
    struct Cell {
        int penOffset, width;
        std::function<COLORREF(int, int)> expected;
    };
    // The first strip holds 0 to 6 at 24 columns each, 7 x 24 = 168, so '6' is at 144 there and
    // '7' starts again at column 0 of the second. The point comes from column 72 of the second
    // strip and the W from 136, both 16 wide. The space is a 24-wide fill in the background
    // colour, so "6 W" ends at 24 + 24 + 16 = 64.
    const struct {
        const char* text;
        std::vector<Cell> cells;
        int end;
    } cases[] = {
        {"789", {{0, 24, fromB(0)}, {24, 24, fromB(24)}, {48, 24, fromB(48)}}, 72},
        {"07.8", {{0, 24, fromA(0)}, {24, 24, fromB(0)}, {48, 16, fromB(72)}, {64, 24, fromB(24)}}, 88},
        {"6 W", {{0, 24, fromA(144)}, {24, 24, [](int, int) { return COLORREF{0}; }}, {48, 16, fromB(136)}}, 64},
    };
    for (const auto& c : cases) {
        canvas.clear(kWhite);
        DrawStripFont(kGfx24x34SplitDigitsRgb, glyphs, {4, 2, c.text, 0xFFFFFF, 0});
        for (const Cell& cell : c.cells) ExpectCell(4 + cell.penOffset, 2, cell.width, 34, cell.expected, c.text);
        // Catches a last glyph that is drawn wider than the pen moves.
        ExpectUntouched(4 + c.end, 2, 30, 34, std::string(c.text) + " after the pen's end");
    }
}

TEST_F(DigitFonts, StripFontsDrawAnUnlistedCharacterFromItsDigitColumnWhileThatLiesInTheStrip) {
    const std::uint8_t* strip = records.Make(168, 17, ColumnBit);
    const auto column = [](int from) {
        return [=](int col, int row) { return kRgbWhiteOverBlack.at(from + col, row); };
    };
    // '<' is 12 codes above '0': column 144. 'Z' and '!' fall outside the strip.
    canvas.clear(kWhite);
    // The column is the distance from '0' times the width. '<' gives 144 and its 12 columns end at
    // 156, inside the 168. 'Z' gives 42 x 12 = 504, past the end, and '!' gives -15 x 12, before
    // the start.
    DrawStripFontFrom(kGfx12x17DigitsRgb, strip, {0, 0, "<Z!1", 0xFFFFFF, 0});
    ExpectCell(0, 0, 12, 17, column(144), "'<'");
    ExpectUntouched(12, 0, 24, 17, "'Z' and '!'");
    // At 36, three cells along: the two characters that drew nothing still moved the pen by 12
    // each.
    ExpectCell(36, 0, 12, 17, column(12), "the '1' after them");
}

TEST_F(DigitFonts, RgbSpaceFillsOneCellAtRgb565Precision) {
    const std::uint8_t* strip = records.Make(168, 17, ColumnBit);
    // Blue 0x12 and red 0x56 lose their low three bits and become 0x10 and 0x50. Green 0x34 loses
    // two, which are already zero. The result is 0x103450.
    DrawStripFontFrom(kGfx12x17DigitsRgb, strip, {3, 4, " ", 0, 0x00123456});
    ExpectCell(
        3, 4, 12, 17, [](int, int) { return COLORREF{0x00103450}; }, "the space");
    ExpectUntouched(15, 4, 12, 17, "right of the space");
    ExpectUntouched(3, 21, 12, 1, "below the space");
}

TEST_F(DigitFonts, OneColourStripRulesCutToTheirBackground) {
    // The '0' cell holds every alpha 0..203 once: a = row x 12 + column.
    const std::uint8_t* strip =
        records.Make(168, 17, [](int x, int y) { return static_cast<std::uint8_t>(x < 12 ? y * 12 + x : 0); });
    constexpr std::uint16_t fg = 0xFFFF;
    // The upper half is there to be ignored: pixels at or under the cut must come out as 0x1234,
    // the low 16 bits.
    g_BackColor = 0xABCD1234;
    // White scaled by a / 256, each channel truncated: 31 x 128 / 256 is 15 and 63 x 128 / 256
    // is 31 (0x7BEF); its complement for the inverted rule. Cut 23 keeps the background up to 23.
    using Known = std::vector<std::pair<unsigned, std::uint16_t>>;  // alpha, RGB565 pixel
    // The values 23 and 24 stand on either side of the cut. At 24 the colour is 31 x 24 / 256 = 2
    // for red and blue and 63 x 24 / 256 = 5 for green, which packs to 0x10A2.
    const Known cut = {{0, 0x1234}, {23, 0x1234}, {24, 0x10A2}, {128, 0x7BEF}, {190, 0xBDD7}};
    // The same strip and colour go through each rule. The 12 x 17 font must give the same pixels
    // with invert mode on, while the 12 x 16 font turns to the complement and drops its cut, so
    // alpha 9 is 0xF7BE there and not the background. The K rule has no cut either: its alpha 9 is
    // a faint 0x0841.
    const struct {
        const char* name;
        const StripFontDescriptor& font;
        std::uint8_t invertMode;
        Known pixels;
    } cases[] = {
        {"Cut 23", kGfx12x17DigitsFromStrip565, 0, cut},
        {"Cut 23, invert mode has no effect", kGfx12x17DigitsFromStrip565, kInvertModeOn, cut},
        {"12 x 16 Cut 23", kGfx12x16DigitsFromStrip565, 0, cut},
        {"12 x 16 inverted, no cut", kGfx12x16DigitsFromStrip565, kInvertModeOn,
         {{0, 0xFFFF}, {9, 0xF7BE}, {23, 0xEF5D}, {128, 0x8410}, {190, 0x4228}}},
        {"K", kGfx16x23DigitsFromStrip565, 0, {{0, 0x0000}, {9, 0x0841}, {23, 0x10A2}, {128, 0x7BEF}, {190, 0xBDD7}}},
    };
    for (const auto& c : cases) {
        canvas.clear(kWhite);
        // These fonts are given no mode argument here, so the global has to be set before the
        // draw.
        g_InvertMode = c.invertMode;
        DrawStripFontFrom(c.font, strip, {0, 0, "0", fg});
        for (const auto& [a, pixel] : c.pixels) {
            // Undoes a = row x 12 + column: alpha 128 is at column 8 of row 10.
            EXPECT_EQ(canvas.getPixel(static_cast<int>(a % 12), static_cast<int>(a / 12)), Rgb565ToColorref(pixel))
                << c.name << ", alpha " << a;
        }
    }
}

TEST_F(DigitFonts, OneColourSpacesFillWithTheirBackground) {
    const std::uint8_t* strip = records.Make(240, 23, ColumnBit);
    // Neither black nor white, so a space that took the wrong background, or wasn't drawn, shows
    // in both checks.
    g_BackColor = 0x00005555;
    DrawStripFontFrom(kGfx16x23DigitsFromStrip565, strip, {0, 0, " ", 0xFFFF});
    ExpectCell(
        0, 0, 16, 23, [](int, int) { return COLORREF{0}; }, "K: black");
    // Drawn at y = 30, clear of the first space, which ends at row 22.
    DrawStripFontFrom(kGfx12x16DigitsFromStrip565, strip, {0, 30, " ", 0xFFFF});
    ExpectCell(
        0, 30, 12, 16, [](int, int) { return Rgb565ToColorref(0x5555); }, "Cut: the panel background");
}

TEST_F(DigitFonts, InvertedRuleIsTheComplementOfTheDarkenedColour) {
    // The own loops draw Inv as the complement; the definition goes through 8-bit red and green.
    const std::uint8_t* glyph =
        records.Make(16, 16, [](int x, int y) { return static_cast<std::uint8_t>(y * 16 + x); });
    DigitGlyphTable glyphs = SyntheticGlyphs(records);
    // Replaces just the '0' of this set. The image is smaller than the font's usual 32 x 43, so
    // the checks stay within its 16 x 16 pixels.
    glyphs.digits[static_cast<std::size_t>(DigitSet::k32x43)][0] = glyph;
    for (const std::uint16_t fg :
         {std::uint16_t{0xFFFF}, std::uint16_t{0x8410}, std::uint16_t{0x1234}, std::uint16_t{0xF81F}}) {
        canvas.clear(kWhite);
        // The global mode is 0 at this point, so the inversion can only come from the last
        // argument.
        DrawImageFont(kGfx32x43DigitsOnBack565, glyphs, {0, 0, "0", fg, 0, 0, kInvertModeOn});
        ExpectCell(
            0, 0, 16, 16,
            [&](int col, int row) { return Rgb565ToColorref(InvRule(fg, static_cast<unsigned>(row * 16 + col))); },
            "mode argument 0x55");
        canvas.clear(kWhite);
        // With the global on and the argument left out, a font that looked at the global would
        // draw the inverted colours and fail the check below.
        g_InvertMode = kInvertModeOn;  // this font listens to its argument only
        g_BackColor = 0;
        DrawImageFont(kGfx32x43DigitsOnBack565, glyphs, {0, 0, "0", fg});
        // Darkened: the complement of the inverted rule as defined.
        ExpectCell(
            0, 0, 16, 16,
            [&](int col, int row) {
                const auto a = static_cast<unsigned>(row * 16 + col);
                // Alphas up to 15 give the background, set to 0 above. From 16 on the pixel is the
                // bitwise complement: for white at 128, ~0x8410 is 0x7BEF. The cast drops the
                // upper bits that ~ sets when it works on an int.
                return Rgb565ToColorref(a > 15 ? static_cast<std::uint16_t>(~InvRule(fg, a)) : 0);
            },
            "mode argument 0: Cut 15");
        // Back to 0 before the next colour, or its first draw could pass through the global
        // instead of the argument.
        g_InvertMode = 0;
    }
}

TEST_F(DigitFonts, ImageFontsPlaceFillsAndGlyphsAsTheirDescriptorsSay) {
    // Starts from the patterned table and then swaps two digit sets for full alpha, so that a
    // digit becomes a solid block and its position can be read off directly.
    DigitGlyphTable glyphs = SyntheticGlyphs(records);
    const std::uint8_t* full20x22 = records.Make(20, 22, [](int, int) { return 255; });
    for (auto& d : glyphs.digits[static_cast<std::size_t>(DigitSet::k20x22)]) d = full20x22;
    const std::uint8_t* full52x59 = records.Make(52, 59, [](int, int) { return 255; });
    for (auto& d : glyphs.digits[static_cast<std::size_t>(DigitSet::k52x59)]) d = full52x59;
    constexpr std::uint16_t fg = 0xF800, bg = 0x001F;
    const auto solid = [](COLORREF c) { return [=](int, int) { return c; }; };
    // The glyph blend gives fg exactly at full alpha.
    const COLORREF ink = Rgb565ToColorref(fg), back = Rgb565ToColorref(bg);

    // Image fonts take the space as a cell of the background colour, as wide as a digit here.
    DrawImageFont(kGfx20x22DigitsSpaced565, glyphs, {0, 0, "1 2", fg, bg});
    ExpectCell(0, 0, 20, 22, solid(ink), "1 2: the 1");
    ExpectCell(20, 0, 20, 22, solid(back), "1 2: the space fills the middle cell");
    ExpectCell(40, 0, 20, 22, solid(ink), "1 2: the 2");

    canvas.clear(kWhite);
    DrawImageFont(kGfx20x22DigitsSpaced565, glyphs, {0, 0, "1B2", fg, bg});
    // The B isn't listed: it draws nothing and leaves the pen at 20, so the two digits touch.
    ExpectCell(0, 0, 40, 22, solid(ink), "1B2: the 2 lands 20 right of the 1");
    ExpectUntouched(40, 0, 20, 22, "1B2: nothing after the 2");

    canvas.clear(kWhite);
    // The sixth value is the spacing. It shifts the second digit to 20 + 3 = 23, and the gap isn't
    // filled with the background.
    DrawImageFont(kGfx20x22DigitsSpaced565, glyphs, {0, 0, "12", fg, bg, 3});
    ExpectUntouched(20, 0, 3, 22, "spacing 3 between the digits");
    ExpectCell(23, 0, 20, 22, solid(ink), "the spaced 2");

    // The 52 x 59 Rgb digit is followed by an 8-column fill: a 60-pixel advance.
    canvas.clear(kWhite);
    constexpr COLORREF fgRgb = 0x000000FF, bgRgb = 0x0000FF07;
    DrawImageFont(kGfx52x59DigitsRgb, glyphs, {0, 0, "11", fgRgb, bgRgb});
    // (a + 1) / 256 of fg and (255 - a) / 256 of bg at full alpha: red 0xFF keeps 0xFE, and
    // bg's green 0xFF and blue 0x07 truncate to 0.
    const COLORREF inkRgb = 0x000000FE;
    ExpectCell(0, 0, 52, 59, solid(inkRgb), "first digit");
    // The fill is compared at RGB565 precision, unlike the digit beside it, whose blended colour
    // is checked to the full eight bits.
    ExpectCell(52, 0, 8, 59, solid(ColorrefAt565Precision(bgRgb)), "the fill after the digit");
    // Starts at 52 + 8 = 60, so the fill counts towards the advance.
    ExpectCell(60, 0, 52, 59, solid(inkRgb), "second digit");
    ExpectCell(112, 0, 8, 59, solid(ColorrefAt565Precision(bgRgb)), "the fill after it");
}

// A text's width is where the pen stands after it: a digit drawn there lands where the same
// digit after the text does, for digits, points, units, spaces and a skipped character.
TEST_F(DigitFonts, ImageFontTextWidthIsWhereThePenEnds) {
    const DigitGlyphTable glyphs = SyntheticGlyphs(records);
    const struct {
        const char* name;
        const ImageFontDescriptor& font;
    } fonts[] = {{"Gfx32x43DigitsRgb", kGfx32x43DigitsRgb}, {"Gfx40x45DigitsRgb", kGfx40x45DigitsRgb},
                 {"Gfx52x59DigitsRgb", kGfx52x59DigitsRgb}, {"Gfx20x22Digits565", kGfx20x22Digits565}};
    const char* texts[] = {"", "1", "  0.0", "999.9", "12.5V", "1B2"};
    for (const auto& f : fonts) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(f.name) + " \"" + text + "\"");
            canvas.clear(kWhite);
            // The joined string is a temporary that lasts until the end of this statement, long
            // enough for the draw to read it.
            DrawImageFont(f.font, glyphs, {0, 0, (std::string(text) + "8").c_str(), 0xF800, 0x001F});
            const std::vector<COLORREF> together = Snapshot();
            canvas.clear(kWhite);
            DrawImageFont(f.font, glyphs, {0, 0, text, 0xF800, 0x001F});
            // Puts the '8' at the measured width. If the measure and the draw disagree on a point,
            // a space or the skipped B, the digit lands elsewhere and the pictures differ.
            DrawImageFont(f.font, glyphs, {ImageFontTextWidth(f.font, text), 0, "8", 0xF800, 0x001F});
            EXPECT_TRUE(Snapshot() == together);
        }
    }
    // A null text counts as empty.
    EXPECT_EQ(ImageFontTextWidth(kGfx32x43DigitsRgb, nullptr), 0);
}

// A point that takes the place of a digit ("20.04" after "9.012") must cover all of the
// digit's rows in its own advance, or the digit's foot stays under it.
TEST_F(DigitFonts, APointCoversItsWholeCell) {
    const DigitGlyphTable glyphs = SyntheticGlyphs(records);
    // The advance belongs to the font, not to the size: the 20 x 22 point is 12 wide in the 565
    // font and 8 in the Rgb one.
    const struct {
        const char* name;
        const ImageFontDescriptor& font;
        int advance;
        int height;
    } fonts[] = {
        {"Gfx20x22Digits565", kGfx20x22Digits565, 12, 22},   {"Gfx20x22DigitsRgb", kGfx20x22DigitsRgb, 8, 22},
        {"Gfx28x30Digits565", kGfx28x30Digits565, 12, 30},   {"Gfx28x30DigitsRgb", kGfx28x30DigitsRgb, 12, 30},
        {"Gfx32x36Digits565", kGfx32x36Digits565, 12, 36},   {"Gfx32x36DigitsRgb", kGfx32x36DigitsRgb, 12, 36},
        {"Gfx32x43Digits565", kGfx32x43Digits565, 8, 43},    {"Gfx32x43DigitsRgb", kGfx32x43DigitsRgb, 12, 43},
        {"Gfx40x45Digits565", kGfx40x45Digits565, 12, 45},   {"Gfx40x45DigitsRgb", kGfx40x45DigitsRgb, 12, 45},
        {"Gfx52x59Digits565", kGfx52x59Digits565, 16, 59},   {"Gfx52x59DigitsRgb", kGfx52x59DigitsRgb, 18, 59},
        {"Gfx40x62DigitsSpaced565", kGfx40x62DigitsSpaced565, 12, 62},
        {"Gfx40x62DigitsIcon565", kGfx40x62DigitsIcon565, 12, 62},
        {"Gfx40x62DigitsRgb", kGfx40x62DigitsRgb, 16, 62},   {"Gfx40x66DigitsRgb", kGfx40x66DigitsRgb, 16, 66},
        {"Gfx48x76DigitsRgb", kGfx48x76DigitsRgb, 16, 76},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.name);
        canvas.clear(kWhite);
        DrawImageFont(f.font, glyphs, {0, 0, ".", 0xF800, 0x001F});
        // Counts pixels still white rather than comparing colours, so the test doesn't care which
        // part of the cell is the dot and which the fill around it.
        int untouched = 0;
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.advance; ++x) untouched += canvas.getPixel(x, y) == kWhite ? 1 : 0;
        }
        EXPECT_EQ(untouched, 0) << "pixels of the " << f.advance << " x " << f.height
                                << " cell the point leaves as they were";
        // The cover must stop at the foot of the cell too, or a point would wipe what is drawn
        // underneath.
        ExpectUntouched(0, f.height, 40, 100 - f.height, "below the cell");
    }
}

// How each font treats a character it does not list, and an empty text.
TEST_F(DigitFonts, EveryFontSkipsOrStepsOverAnUnlistedCharacterAsItsKindSays) {
    const DigitGlyphTable glyphs = SyntheticGlyphs(records);
    // The fonts drawn straight from a strip are given no background below, so this global supplies
    // it where their rule uses one.
    g_BackColor = 0x4208;
    using Draw = std::function<void(std::uint16_t x, const char* text)>;
    // The three helpers hide the different draw calls behind one signature, so a single loop can
    // run all the fonts. Each returned function keeps a reference to its descriptor and to glyphs,
    // which both outlive the loop.
    const auto strip = [&](const StripFontDescriptor& font) -> Draw {
        return [&](std::uint16_t x, const char* text) { DrawStripFont(font, glyphs, {x, 3, text, 0xF81F, 0x07E0}); };
    };
    const auto fromStrip = [&](const StripFontDescriptor& font, DigitGlyph s) -> Draw {
        // The glyph number is copied because it is a parameter of the outer function and would be
        // gone by the time the draw runs.
        return [&, s](std::uint16_t x, const char* text) {
            DrawStripFontFrom(font, glyphs.glyph(s), {x, 3, text, 0xF81F});
        };
    };
    const auto image = [&](const ImageFontDescriptor& font) -> Draw {
        // Spacing 2 makes the test stricter: a skipped character that still added its spacing
        // would put the second '1' two columns too far right.
        return [&](std::uint16_t x, const char* text) { DrawImageFont(font, glyphs, {x, 3, text, 0xF81F, 0x07E0, 2}); };
    };
    const struct {
        const char* name;
        Draw draw;
        int stripStep;  // 0: an image font, which skips the character without moving
    } fonts[] = {
        {"Gfx12x17Digits565", strip(kGfx12x17Digits565), 12},
        {"Gfx12x17DigitsRgb", strip(kGfx12x17DigitsRgb), 12},
        {"Gfx16x23Digits565", strip(kGfx16x23Digits565), 16},
        {"Gfx16x23DigitsRgb", strip(kGfx16x23DigitsRgb), 16},
        {"Gfx24x34Digits565", strip(kGfx24x34Digits565), 24},
        {"Gfx24x34DigitsRgb", strip(kGfx24x34DigitsRgb), 24},
        {"Gfx24x34SplitDigits565", strip(kGfx24x34SplitDigits565), 24},
        {"Gfx24x34SplitDigitsRgb", strip(kGfx24x34SplitDigitsRgb), 24},
        {"Gfx12x16Digits565", strip(kGfx12x16Digits565), 12},
        {"Gfx12x16DigitsRgb", strip(kGfx12x16DigitsRgb), 12},
        {"Gfx20x29Digits565", strip(kGfx20x29Digits565), 20},
        {"Gfx20x29DigitsRgb", strip(kGfx20x29DigitsRgb), 20},
        {"Gfx24x34SplitDigitsOnBack565", strip(kGfx24x34SplitDigitsOnBack565), 24},
        {"Gfx12x17DigitsFromStrip565", fromStrip(kGfx12x17DigitsFromStrip565, DigitGlyph::kStrip12x17), 12},
        {"Gfx16x23DigitsFromStrip565", fromStrip(kGfx16x23DigitsFromStrip565, DigitGlyph::kStrip16x23), 16},
        {"Gfx24x34DigitsFromStrip565", fromStrip(kGfx24x34DigitsFromStrip565, DigitGlyph::kStrip24x34), 24},
        {"Gfx12x16DigitsFromStrip565", fromStrip(kGfx12x16DigitsFromStrip565, DigitGlyph::kStrip12x16), 12},
        {"Gfx20x29DigitsFromStrip565", fromStrip(kGfx20x29DigitsFromStrip565, DigitGlyph::kStrip20x29), 20},
        {"Gfx20x22Digits565", image(kGfx20x22Digits565), 0},
        {"Gfx20x22DigitsRgb", image(kGfx20x22DigitsRgb), 0},
        {"Gfx20x22DigitsSpaced565", image(kGfx20x22DigitsSpaced565), 0},
        {"Gfx28x30Digits565", image(kGfx28x30Digits565), 0},
        {"Gfx28x30DigitsRgb", image(kGfx28x30DigitsRgb), 0},
        {"Gfx32x36Digits565", image(kGfx32x36Digits565), 0},
        {"Gfx32x36DigitsOnBack565", image(kGfx32x36DigitsOnBack565), 0},
        {"Gfx32x36DigitsRgb", image(kGfx32x36DigitsRgb), 0},
        {"Gfx32x36DigitsSpaced565", image(kGfx32x36DigitsSpaced565), 0},
        {"Gfx32x43Digits565", image(kGfx32x43Digits565), 0},
        {"Gfx32x43DigitsOnBack565", image(kGfx32x43DigitsOnBack565), 0},
        {"Gfx32x43DigitsRgb", image(kGfx32x43DigitsRgb), 0},
        {"Gfx40x45Digits565", image(kGfx40x45Digits565), 0},
        {"Gfx40x45DigitsOnBack565", image(kGfx40x45DigitsOnBack565), 0},
        {"Gfx40x45DigitsRgb", image(kGfx40x45DigitsRgb), 0},
        {"Gfx52x59Digits565", image(kGfx52x59Digits565), 0},
        {"Gfx52x59DigitsOnBack565", image(kGfx52x59DigitsOnBack565), 0},
        {"Gfx52x59DigitsRgb", image(kGfx52x59DigitsRgb), 0},
        {"Gfx40x62DigitsSpaced565", image(kGfx40x62DigitsSpaced565), 0},
        {"Gfx40x62DigitsIcon565", image(kGfx40x62DigitsIcon565), 0},
        {"Gfx40x66DigitsSpaced565", image(kGfx40x66DigitsSpaced565), 0},
        {"Gfx40x62DigitsRgb", image(kGfx40x62DigitsRgb), 0},
        {"Gfx40x66DigitsRgb", image(kGfx40x66DigitsRgb), 0},
        {"Gfx48x76DigitsRgb", image(kGfx48x76DigitsRgb), 0},
    };
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.name);
        canvas.clear(kWhite);
        // Taken afresh for each font and used twice: the empty text must match it and the real
        // text must not.
        const std::vector<COLORREF> blank = Snapshot();
        font.draw(5, "");
        EXPECT_TRUE(Snapshot() == blank) << "an empty text draws nothing";

        // 'Z' has no glyph in any font, and its digit column lies beyond every strip.
        font.draw(5, "1Z1");
        const std::vector<COLORREF> drawn = Snapshot();
        canvas.clear(kWhite);
        if (font.stripStep == 0) {
            font.draw(5, "11");
        } else {
            font.draw(5, "1");
            // The skipped character takes one step, so the second '1' is two steps on: 5 + 2 x 12
            // = 29 for a 12-wide font.
            font.draw(static_cast<std::uint16_t>(5 + 2 * font.stripStep), "1");
        }
        EXPECT_TRUE(Snapshot() == drawn) << (font.stripStep == 0 ? "skipped without moving the pen"
                                                                 : "the pen steps one digit width, drawing nothing");
        // Without this, a font that drew nothing at all would pass the comparison above.
        EXPECT_FALSE(drawn == blank);
    }
}

}  // namespace
