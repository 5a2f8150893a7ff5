/*
 * Writes INI strings and reads them back, both through the settings calls and as raw file text. A
 * temporary folder is made the current one in each test, because the settings file is looked for
 * there; this also keeps the tests apart.
 */
#include "link/ini_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScopedCurrentDir;
using testing_support::TempDir;

// Binary mode keeps "\r\n" as it stands in the file, which the search for the user's note relies
// on.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(IniSettings, RoundTripInTheCurrentFolder) {
    TempDir dir;
    ScopedCurrentDir here(dir.path());
    EXPECT_EQ(GetIniString("Box", "Port"), "");

    ASSERT_TRUE(SetIniString("Box", "Port", "COM3"));
    ASSERT_TRUE(SetIniString("Box", "Speed", "115200"));
    ASSERT_TRUE(SetIniString("Paths", "Images", "/home/dev/images"));
    // Section and key are found whatever their case.
    EXPECT_EQ(GetIniString("box", "port"), "COM3");
    EXPECT_EQ(GetIniString("Box", "Speed"), "115200");
    EXPECT_EQ(GetIniString("Paths", "Images"), "/home/dev/images");

    {
        // The unnamed stream closes at the end of the statement, so the note is on disk before the
        // next write.
        std::ofstream(dir.path() / "Sperrin.ini", std::ios::app) << "; a note of the user's\r\n";
    }
    ASSERT_TRUE(SetIniString("Box", "Port", "COM7"));
    EXPECT_EQ(GetIniString("Box", "Port"), "COM7");
    EXPECT_EQ(GetIniString("Box", "Speed"), "115200");
    EXPECT_EQ(GetIniString("Paths", "Images"), "/home/dev/images");
    EXPECT_NE(fileText(dir.path() / "Sperrin.ini").find("; a note of the user's\r\n"), std::string::npos);
}

TEST(IniSettings, LongValuesAreCutAtACharacterBoundary) {
    TempDir dir;
    ScopedCurrentDir here(dir.path());
    ASSERT_TRUE(SetIniString("S", "ascii", std::string(100, 'a')));
    EXPECT_EQ(GetIniString("S", "ascii"), std::string(79, 'a'));
    // 78 ASCII bytes then a 3-byte character that would straddle the limit.
    ASSERT_TRUE(SetIniString("S", "wide", std::string(78, 'b') + "警"));
    // 78 + 3 = 81 bytes pass the limit of 79, so the whole character goes, not part of it.
    EXPECT_EQ(GetIniString("S", "wide"), std::string(78, 'b'));
}

TEST(IniSettings, LongValuesInOtherEncodingsKeepTheirFirst79Bytes) {
    TempDir dir;
    ScopedCurrentDir here(dir.path());
    std::string gbk;  // "啊" (B0 A1) fifty times: every byte looks like a UTF-8 continuation
    for (int i = 0; i < 50; ++i) gbk += "\xB0\xA1";
    const struct {
        const char* key;
        std::string value;
    } cases[] = {
        {"gbk", gbk},
        {"stray", "x" + std::string(99, '\x82')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(SetIniString("S", c.key, c.value));
        // In the first case 79 bytes are 39 pairs and a lone B0: no boundary is sought here.
        EXPECT_EQ(GetIniString("S", c.key), c.value.substr(0, 79));
    }
}

}  // namespace
