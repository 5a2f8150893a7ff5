/*
 * Checks how the manifest's text becomes entries and how faulty lines are reported. One long
 * manifest covers the accepted forms and what is derived from them: expanded character ranges,
 * resolved paths and sorted size codes. A table of faulty lines, run as a parameterised test, then
 * requires an error that names the file, the line and the fault. The last test covers faults that
 * show only against an earlier line.
 */
#include "tools/lcdgen/manifest.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/lcdgen/lcdgen_error.h"

namespace {

// "/base" is where relative paths start, and "test.txt" is the name expected in error messages.
Manifest Parse(const std::string& text) { return ParseManifest(text, "/base", "test.txt"); }

// The manifest also holds a leading comment, a trailing comment and an empty line, none of which
// may produce an entry.
TEST(LcdgenManifest, ReadsEveryKindOfEntry) {
    const Manifest m = Parse(
        "# comment\n"
        "ascii g_Small 10x20 40 lsb 0x30-0x39 fonts/a.pcf strike 8   # trailing comment\n"
        "sign g_Small 0x35 U+00B0\n"
        "ascii g_Big 32x46 184 msb kDigits32x46Glyphs /abs/b.ttf 52 16\n"
        "gbkfont 20 c.ttc 20 17\n"
        "record g_Dot mono 8x2 hex 18 3c\n"
        "record g_Pic rgb565 60x1 draw level_slice_low\n"
        "record g_Glyph alpha 20x23 glyph d.ttf 24 U+2103\n"
        "\n"
        "text g_Texts t.txt 16,5,5\n");
    ASSERT_EQ(m.asciiFonts.size(), 2u);
    const AsciiFontEntry& small = m.asciiFonts[0];
    EXPECT_EQ(small.name, "g_Small");
    EXPECT_EQ(small.line, 2);
    EXPECT_EQ(small.cellWidth, 10);
    EXPECT_EQ(small.cellHeight, 20);
    EXPECT_EQ(small.order, BitOrder::kLsbLeft);
    // A range includes both its ends: 0x30-0x39 is ten digits.
    EXPECT_EQ(small.characters, "0123456789");
    // A relative path is joined to the base directory; the absolute one further down stays as it
    // is.
    EXPECT_EQ(small.source.file, "/base/fonts/a.pcf");
    // A font given by "strike" has no pixel size, which is stored as 0.
    EXPECT_EQ(small.source.pixelSize, 0);
    // A sign line adds to the ascii entry of the same name, here replacing what code 0x35 draws
    // with a degree sign.
    ASSERT_EQ(small.signs.size(), 1u);
    EXPECT_EQ(small.signs[0].code, 0x35);
    EXPECT_EQ(small.signs[0].character, U'\u00B0');
    // A named set of glyphs stands in for the range and expands to its own characters.
    EXPECT_EQ(m.asciiFonts[1].characters, "+,-.0123456789");
    EXPECT_EQ(m.asciiFonts[1].source.file, "/abs/b.ttf");
    EXPECT_EQ(m.asciiFonts[1].source.pixelSize, 52);
    EXPECT_EQ(m.asciiFonts[1].dotAdvance, 16);

    ASSERT_EQ(m.gbkFonts.size(), 1u);
    EXPECT_EQ(m.gbkFonts[0].cell, 20);
    EXPECT_EQ(m.gbkFonts[0].baseline, 17);

    ASSERT_EQ(m.records.size(), 3u);
    EXPECT_EQ(m.records[0].kind, RecordKind::kMono);
    EXPECT_EQ(m.records[0].bytes, (std::vector<std::uint8_t>{0x18, 0x3C}));
    EXPECT_EQ(m.records[1].sourceKind, RecordSourceKind::kDraw);
    EXPECT_EQ(m.records[1].drawing, "level_slice_low");
    EXPECT_EQ(m.records[2].sourceKind, RecordSourceKind::kGlyph);
    EXPECT_EQ(m.records[2].glyph, U'\u2103');

    ASSERT_EQ(m.texts.size(), 1u);
    EXPECT_EQ(m.texts[0].file, "/base/t.txt");
    // The codes 16,5,5 come out sorted and without the repeat.
    EXPECT_EQ(m.texts[0].sizeCodes, (std::vector<int>{5, 16}));
}

// A faulty manifest line and a piece of the message it must cause.
struct BadLine {
    const char* text;
    const char* message;
};

class LcdgenManifestBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(LcdgenManifestBadLine, FailsNamingTheLine) {
    const std::string text = std::string("# first line\n") + GetParam().text + "\n";
    try {
        Parse(text);
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below never sees it.
        FAIL() << "accepted: " << GetParam().text;
    } catch (const LcdgenError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("test.txt:2: "), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
    }
}

// The lines stay close to valid ones, so that the expected fault is the one reported. An 8x16
// glyph, for example, takes one byte for each of 16 rows, so 12 is refused; a mono 8x2 record
// needs two bytes, so a single 00 is too few.
INSTANTIATE_TEST_SUITE_P(
    Cases, LcdgenManifestBadLine,
    testing::Values(BadLine{"font g_X", "unknown entry \"font\""},
                    BadLine{"ascii g_X 8x16 16 msb 0x20-0x7E f.pcf strike", "expected: ascii"},
                    BadLine{"ascii g_X 8x16 12 msb 0x20-0x7E f.pcf strike 8", "takes 16 bytes, not 12"},
                    BadLine{"ascii g_X 8x16 16 left 0x20-0x7E f.pcf strike 8", "bad bit order"},
                    BadLine{"ascii g_X 8by16 16 msb 0x20-0x7E f.pcf strike 8", "bad size"},
                    BadLine{"ascii g_X 8x16 16 msb 0x20-0x80 f.pcf strike 8", "bad last character"},
                    BadLine{"ascii g_X 8x16 16 msb digits f.pcf strike 8", "bad characters"},
                    BadLine{"ascii 9X 8x16 16 msb 0x20-0x7E f.pcf strike 8", "bad name"},
                    BadLine{"ascii g_X 8x16 16 msb 0x20-0x7E f.pcf big 8", "bad pixel size"},
                    BadLine{"sign g_None 0x60 U+00B0", "no earlier ascii entry"},
                    BadLine{"gbkfont 18 f.ttf 18 15", "bad GBK cell 18"},
                    BadLine{"record g_X bgr 8x8 draw f", "bad kind"},
                    BadLine{"record g_X mono 12x8 hex 00", "multiple of 8"},
                    BadLine{"record g_X mono 8x2 hex 00", "1 hex bytes for a record of 2"},
                    BadLine{"record g_X alpha 2x1 hex 00 1G", "bad hex byte"},
                    BadLine{"record g_X alpha 2x1 paint f", "bad source"},
                    BadLine{"record g_X rgb565 2x1 glyph f.ttf 12 U+0041", "a glyph record is an alpha record"},
                    BadLine{"text g_X t.txt 5,20", "bad GBK size code"},
                    BadLine{"text g_X t.txt", "expected: text"}));

// These lines are valid by themselves and clash with the one before: a name used twice, a sign for
// code 0x60 in a table of digits, and a second font for the same GBK cell.
TEST(LcdgenManifest, RejectsADuplicateNameAndASignOutsideItsTable) {
    EXPECT_THROW(Parse("record g_A alpha 1x1 hex 00\nrecord g_A alpha 1x1 hex 00\n"), LcdgenError);
    EXPECT_THROW(Parse("ascii g_D 24x28 84 lsb kDigits24x28Glyphs f.ttf 37 8\nsign g_D 0x60 U+00B0\n"), LcdgenError);
    EXPECT_THROW(Parse("gbkfont 16 a.otf 16 14\ngbkfont 16 b.otf 16 14\n"), LcdgenError);
}

}  // namespace
