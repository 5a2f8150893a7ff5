/*
 * Checks that the text settings reach the drawing globals, and that table lookups follow
 * g_Language, falling back to the first language or to an empty string.
 */
#include "screens/common/text_use.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/text_state.h"
#include "lcd/panel.h"
#include "lcd/screen_control.h"

namespace {

TEST(UseText, SetsTheFontsAndColoursOfTheNextText) {
    UseText(4, 12, 0xF800, 0x001F);
    EXPECT_EQ(g_AsciiFont, 4);
    EXPECT_EQ(g_GbkFontSize, 12);
    EXPECT_EQ(g_ForeColor, 0xF800u);
    EXPECT_EQ(g_BackColor, 0x001Fu);
}

class TextTableTest : public ::testing::Test {
protected:
    void TearDown() override { g_Language = savedLanguage_; }

    // Two texts in two languages, then a block of two menu names a language.
    static constexpr const char* kEntries[] = {"a", "a-zh", "b", "b-zh", "m0", "m1", "m0-zh", "m1-zh"};
    const TextTable table_{kEntries, 2};

private:
    // Read when the fixture is constructed, before the test body changes the global, so TearDown
    // can put it back.
    std::uint8_t savedLanguage_ = g_Language;
};

TEST_F(TextTableTest, TextsOfTheCurrentLanguageWithEnglishForOnesTheTableLacks) {
    const struct {
        std::uint8_t language;
        const char* second;
        const char* secondName;
    } cases[] = {{0, "b", "m1"}, {1, "b-zh", "m1-zh"}, {2, "b", "m1"}, {255, "b", "m1"}};
    // Text 1 in language 1 is entry 1 * 2 + 1 = 3. In the block it is 4 + 1 * 2 + 1 = 7. Languages
    // 2 and 255 read as 0.
    for (const auto& c : cases) {
        g_Language = c.language;
        EXPECT_EQ(std::string(TableText(table_, 1)), c.second) << "language " << int{c.language};
        EXPECT_EQ(std::string(TableBlockText(table_, 4, 2, 1)), c.secondName) << "language " << int{c.language};
    }
}

TEST_F(TextTableTest, AnEntryPastTheTableIsEmpty) {
    g_Language = 1;
    EXPECT_EQ(std::string(TableText(table_, 4)), "");
    // Name 2 would be entry 4 + 2 + 2 = 8, the first one past the eight entries.
    EXPECT_EQ(std::string(TableBlockText(table_, 4, 2, 2)), "");
}

}  // namespace
