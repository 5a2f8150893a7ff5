/*
 * Checks the path of display texts from UTF-8 to GBK and on to the set of glyphs that must be
 * rendered. ConvertTextToGbk splits the input into lines and lists the two-byte characters it
 * meets; AddGbkGlyphs then pairs these with size codes. What cannot be converted throws
 * LcdgenError.
 */
#include "tools/lcdgen/gbk_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tools/lcdgen/gbk_glyphs.h"
#include "tools/lcdgen/lcdgen_error.h"

namespace {

// Returns the error's message, or an empty string when the text converts, in which case the
// searches for a message fail.
std::string ErrorOf(const std::string& utf8) {
    try {
        ConvertTextToGbk(utf8, "t.txt");
    } catch (const LcdgenError& e) {
        return e.what();
    }
    return "";
}

TEST(LcdgenGbkText, ConvertsEachLineAndListsItsTwoByteCharacters) {
    const GbkText text = ConvertTextToGbk("V \xE7\x94\xB5\xE5\x8E\x8B\n\n%3d^\n", "t.txt");  // "V 电压"
    // The empty line counts as a text, but the final newline does not open a fourth one.
    ASSERT_EQ(text.lines.size(), 3u);
    EXPECT_EQ(text.lines[0], "V \xB5\xE7\xD1\xB9");
    EXPECT_EQ(text.lines[1], "");
    EXPECT_EQ(text.lines[2], "%3d^");
    ASSERT_EQ(text.characters.size(), 2u);
    EXPECT_EQ(text.characters[0].lead, 0xB5);
    EXPECT_EQ(text.characters[0].trail, 0xE7);
    EXPECT_EQ(text.characters[0].unicode, U'\u7535');
    EXPECT_EQ(text.characters[1].lead, 0xD1);
    EXPECT_EQ(text.characters[1].unicode, U'\u538B');
}

TEST(LcdgenGbkText, BackslashNIsALineBreakWithinItsText) {
    // In the input the break is two characters, a backslash and an n; only the real newlines
    // separate texts.
    const GbkText text = ConvertTextToGbk("Step\\n is 0.1V\n\\n\n", "t.txt");
    ASSERT_EQ(text.lines.size(), 2u);
    EXPECT_EQ(text.lines[0], "Step\n is 0.1V");
    EXPECT_EQ(text.lines[1], "\n");
}

TEST(LcdgenGbkText, FailsOnWhatTheRenderersCannotDraw) {
    const std::string emoji = ErrorOf("ok\nsmile \xF0\x9F\x98\x80\n");
    EXPECT_NE(emoji.find("t.txt:2: the character U+1F600 cannot be encoded in GBK"), std::string::npos) << emoji;
    // U+4E02 is GBK 0x81 0x40, outside the lead bytes the renderers take.
    const std::string lead = ErrorOf("\xE4\xB8\x82");
    EXPECT_NE(lead.find("lead byte 0x81"), std::string::npos) << lead;
    const std::string broken = ErrorOf("ab\xE7\x94");
    // Bytes are counted from 1: "ab" takes two, and the cut-off sequence starts at the third.
    EXPECT_NE(broken.find("t.txt:1: not UTF-8 at byte 3"), std::string::npos) << broken;
    EXPECT_NE(ErrorOf("\xC0\xB0").find("not UTF-8"), std::string::npos);  // an overlong form
}

TEST(LcdgenGbkText, CollectsEachCharacterOnceAtEverySizeCode) {
    GbkGlyphSet set;
    AddGbkGlyphs(set, ConvertTextToGbk("\xE5\x8E\x8B\xE7\x94\xB5\xE5\x8E\x8B", "t.txt"), {16, 5});  // 压电压
    std::vector<GbkGlyphKey> keys;
    for (const auto& [key, unicode] : set) keys.push_back(key);
    // Keys sort by size code, then lead and trail byte, whatever order they were added in; the
    // repeated character gives one key for each code.
    const std::vector<GbkGlyphKey> expected{{5, 0xB5, 0xE7}, {5, 0xD1, 0xB9}, {16, 0xB5, 0xE7}, {16, 0xD1, 0xB9}};
    EXPECT_EQ(keys, expected);
}

TEST(LcdgenGbkText, SizeCodesSelectTheRenderersCells) {
    // The pairs cover both ends of the ranges: 8 still selects 16, 9 selects 20. Code 19 is the
    // last one taken.
    const std::pair<int, int> cases[] = {{0, 16}, {8, 16}, {9, 20}, {12, 20}, {13, 24},
                                         {16, 24}, {17, 32}, {18, 40}, {19, 48}};
    for (const auto& [code, cell] : cases) EXPECT_EQ(GbkCellForSizeCode(code), cell) << code;
    EXPECT_THROW(GbkCellForSizeCode(20), LcdgenError);
}

}  // namespace
