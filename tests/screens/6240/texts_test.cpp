/*
 * Checks the text lookups of the screens in each language they hold. The lookups take no language
 * argument but read the global g_Language, so each test sets it first and the fixture puts it back
 * afterwards. One test walks all indexes for missing or empty texts, one pins chosen entries to
 * their exact bytes, and one covers language numbers outside the table.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lcd/screen_control.h"
#include "screens/6240/texts.h"

namespace {

using supply6240::Text;

// TearDown also runs when an ASSERT ends a test early, so a language left over from a failure does
// not reach the next test.
class Supply6240TextsTest : public ::testing::Test {
protected:
    void TearDown() override { g_Language = 0; }
};

TEST_F(Supply6240TextsTest, EveryLanguageHasEveryText) {
    for (std::uint8_t language = 0; language < supply6240::kLanguageCount; ++language) {
        g_Language = language;
        for (std::size_t k = 0; k < static_cast<std::size_t>(Text::kCount); ++k) {
            const char* text = supply6240::TextOf(static_cast<Text>(k));
            // Has to be an ASSERT: after a mere EXPECT the strlen below would still run on a null
            // pointer.
            ASSERT_NE(text, nullptr);
            EXPECT_GT(std::strlen(text), 0u) << "text " << k << " language " << int{language};
        }
        for (std::size_t tile = 0; tile < supply6240::kMenuTileCount; ++tile) {
            EXPECT_GT(std::strlen(supply6240::MenuName(tile)), 0u) << "tile " << tile << " language " << int{language};
            EXPECT_GT(std::strlen(supply6240::MenuDescription(tile)), 0u)
                << "tile " << tile << " language " << int{language};
        }
    }
}

// One case at the start and the end of every run and block, so a line added or lost in the
// text file shows; the accented letters and the marks are their GBK codes.
TEST_F(Supply6240TextsTest, EachRunAndBlockStartsAndEndsWhereTheIndexesSay) {
    // The lookup is stored as a function and called only after g_Language is set. Storing its
    // result instead would fix each text in the language in force while the table is built.
    struct Case {
        std::uint8_t language;
        const char* (*lookup)();
        const char* expected;
    };
    const Case cases[] = {
        {0, [] { return supply6240::TextOf(Text::kMenuTitle); }, "==VizudIZAdure MV-6240AD=="},
        {1, [] { return supply6240::TextOf(Text::kDescriptionMark); }, "\xA1\xF4"},
        {0, [] { return supply6240::TextOf(Text::kChargerPause); }, "Pause||"},
        {3, [] { return supply6240::TextOf(Text::kWavePlay); }, "Jouer"},
        {0, [] { return supply6240::TextOf(Text::kWavePlay); }, " Play "},
        {1, [] { return supply6240::TextOf(Text::kConfigScreenOffFormat); },
         "                    %4d\xB7\xD6\xD6\xD3"},
        {2, [] { return supply6240::TextOf(Text::kConfigScreenOffFormat); }, "                    %3d Mins"},
        {1, [] { return supply6240::MenuName(0); }, "\xD6\xB8\xD5\xEB\xB1\xED"},
        {2, [] { return supply6240::MenuName(1); }, "Num\xA8\xA6rica"},
        {3, [] { return supply6240::MenuName(3); }, "Wattsm\xA8\xA8tre"},
        {3, [] { return supply6240::MenuName(5); }, "Configuration"},
        {0, [] { return supply6240::MenuDescription(0); }, "Combined Needle & Digital display interface"},
        {3, [] { return supply6240::MenuDescription(5); }, "Configuration des param\xA8\xA8tres syst\xA8\xA8me"},
    };
    for (const Case& c : cases) {
        g_Language = c.language;
        EXPECT_STREQ(c.lookup(), c.expected) << "language " << int{c.language};
    }
}

// Languages 0 to 3 map to themselves; 4, the first past the end, and 255, the largest value, both
// fall back to 0.
TEST_F(Supply6240TextsTest, ALanguageTheTableDoesNotHoldShowsEnglish) {
    const std::pair<std::uint8_t, std::size_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {255, 0}};
    for (const auto& [language, shown] : cases) {
        g_Language = language;
        EXPECT_EQ(supply6240::Language(), shown) << int{language};
        // Copied into a string, so the comparison below does not depend on what the lookup returns
        // once the language has changed.
        const std::string name = supply6240::MenuName(5);
        g_Language = static_cast<std::uint8_t>(shown);
        EXPECT_EQ(name, supply6240::MenuName(5)) << int{language};
    }
}

}  // namespace
