/*
 * Checks strips, which are alpha images with several glyphs side by side in fixed columns.
 * ParseStripCells turns tokens such as "0-2@0:12" into one cell for each character, and
 * RenderStrip draws those cells with a font. The tests cover the parsing, its errors, the
 * manifest's strip records and finally the drawn pixels, where ink must stay in its own columns
 * and share one baseline.
 */
#include "tools/lcdgen/strip_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/lcdgen/lcdgen_error.h"
#include "tools/lcdgen/manifest.h"

namespace {

// The rendering test reads this font from the system, so it has to be installed at this path.
const FontSource kBold{"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", 21};

bool SameCell(const StripCell& a, const StripCell& b) {
    return a.character == b.character && a.x == b.x && a.width == b.width;
}

TEST(LcdgenStripSource, ParsesCharactersCodesAndRanges) {
    // A range gives each character the stated width, one after another: 0, 1 and 2 start at
    // columns 0, 12 and 24. The last cell ends at 68 + 4 = 72, exactly the strip's width, which is
    // still allowed.
    const std::vector<StripCell> cells =
        ParseStripCells({"0-2@0:12", ".@36:8", "U+2103@44:8", "-@52:16", "%@68:4"}, 72);
    const std::vector<StripCell> expected = {{U'0', 0, 12},      {U'1', 12, 12}, {U'2', 24, 12}, {U'.', 36, 8},
                                             {U'\u2103', 44, 8}, {U'-', 52, 16}, {U'%', 68, 4}};
    ASSERT_EQ(cells.size(), expected.size());
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_TRUE(SameCell(cells[i], expected[i])) << i;
}

// Each case pairs tokens with part of the message they must cause, so a rejection for a different
// reason fails too. For the overlap, the first cell covers columns 0 to 11 and the second starts
// at 11.
TEST(LcdgenStripSource, RejectsCellsThatDoNotFitTheStrip) {
    const struct {
        std::vector<std::string> tokens;
        const char* fault;
    } cases[] = {
        {{"0-9@0:12"}, "beyond the strip"},  // ten cells of 12 in 100 columns
        {{"0@0:12", "1@11:12"}, "overlaps"},
        {{"0@0:0"}, "one column wide"},
        {{"0@0"}, "expected <c>@<x>:<width>"},
        {{"ab@0:4"}, "expected a character"},
        {{"9-0@0:4"}, "expected a character"},
        {{"0@x:4"}, "bad x"},
        {{}, "at least one cell"},
    };
    for (const auto& c : cases) {
        try {
            ParseStripCells(c.tokens, 100);
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const LcdgenError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(LcdgenStripSource, ManifestStripRecordsAreAlphaRecordsWithTheirCells) {
    const Manifest m = ParseManifest("record g_S alpha 24x17 strip f.ttf 21 0-1@0:12\n", "/base", "t.txt");
    ASSERT_EQ(m.records.size(), 1u);
    EXPECT_EQ(m.records[0].sourceKind, RecordSourceKind::kStrip);
    EXPECT_EQ(m.records[0].glyphFont.file, "/base/f.ttf");
    EXPECT_EQ(m.records[0].stripCells.size(), 2u);
    // One fault each: a strip that is not alpha, a strip without cells, and two cells of 12
    // columns in a strip 20 wide.
    for (const char* bad :
         {"record g_S rgb565 24x17 strip f.ttf 21 0-1@0:12\n", "record g_S alpha 24x17 strip f.ttf 21\n",
          "record g_S alpha 20x17 strip f.ttf 21 0-1@0:12\n"}) {
        EXPECT_THROW(ParseManifest(bad, "/base", "t.txt"), LcdgenError) << bad;
    }
}

// Columns [from, to) of the strip that carry ink.
bool InkIn(const std::vector<std::uint8_t>& strip, int width, int height, int from, int to) {
    for (int y = 0; y < height; ++y) {
        for (int x = from; x < to; ++x) {
            if (strip[static_cast<std::size_t>(y) * width + x] != 0) return true;
        }
    }
    return false;
}

// Searches from the bottom up and returns the first row with ink in columns [from, to), or -1 when
// they are empty.
int LowestInkRow(const std::vector<std::uint8_t>& strip, int width, int height, int from, int to) {
    for (int y = height - 1; y >= 0; --y) {
        for (int x = from; x < to; ++x) {
            if (strip[static_cast<std::size_t>(y) * width + x] != 0) return y;
        }
    }
    return -1;
}

TEST(LcdgenStripSource, RendersEachGlyphInsideItsColumnsOnOneBaseline) {
    // A gap of four empty columns after the narrow point, then a W squeezed into 8.
    const std::vector<StripCell> cells = ParseStripCells({"0-9@0:12", ".@120:4", "W@128:8", "m@136:12"}, 148);
    const std::vector<std::uint8_t> strip = RenderStrip(kBold, 148, 17, cells);
    ASSERT_EQ(strip.size(), 148u * 17u);
    EXPECT_TRUE(InkIn(strip, 148, 17, 120, 124));
    EXPECT_FALSE(InkIn(strip, 148, 17, 124, 128)) << "the point's ink crosses its columns";
    EXPECT_TRUE(InkIn(strip, 148, 17, 128, 136));
    // Flat-bottomed glyphs stand on the same row: 1, 4, 7, the point and the m.
    const int baseline = LowestInkRow(strip, 148, 17, 12, 24);
    // Also rules out the -1 of an empty cell, which would make the comparisons below meaningless.
    EXPECT_GT(baseline, 10);
    // Digit d starts at column 12 * d, so 4 is at 48 and 7 at 84. The row to match comes from the
    // 1, in columns 12 to 23.
    for (const auto& [from, to] : {std::pair{48, 60}, {84, 96}, {120, 124}, {136, 148}}) {
        EXPECT_EQ(LowestInkRow(strip, 148, 17, from, to), baseline) << from;
    }
}

}  // namespace
