/*
 * Checks that the text lookups follow the shared language setting, and that a language number with
 * no column of its own falls back to English.
 */
#include <gtest/gtest.h>

#include <string>

#include "lcd/screen_control.h"
#include "screens/bqn5214/texts.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214;

TEST(BQN5214Texts, EachLanguageHasItsTextsAndALanguagePastTheTableReadsEnglish) {
    bqn5214_test::Harness h;
    g_Language = 0;
    EXPECT_EQ(std::string(TextOf(Text::kWattMeterTitle)), "Watt&Capacity Meter");
    EXPECT_EQ(std::string(MenuName(6)), "Config");
    EXPECT_EQ(std::string(MenuDescription(5)), "PD2.0 output independent displayed");
    g_Language = 1;
    // The expected Chinese texts are spelled as raw bytes, so the check does not depend on the
    // encoding of this source.
    EXPECT_EQ(std::string(TextOf(Text::kConfigStayOn)), "\xD3\xC0\xB2\xBB\xCF\xA2\xC6\xC1");  // "永不息屏"
    EXPECT_EQ(std::string(MenuName(4)), "QC3.0\xBF\xEC\xB3\xE4");                             // "QC3.0快充"
    EXPECT_EQ(std::string(MenuName(7)), "") << "the block's entries past the last tile are empty";
    g_Language = 2;
    EXPECT_EQ(std::string(TextOf(Text::kConfigVersion)), "SW:V3.2 HW:V3.0 10/2020");
    EXPECT_EQ(std::string(MenuName(0)), "Needle");
    // TextIn takes the language as an argument, whereas TextOf follows g_Language.
    EXPECT_EQ(std::string(TextIn(Text::kLanguageName, 0)), "English");
}

}  // namespace
