/*
 * Checks that GetIniString and SetIniString keep values in Sperrin.ini in the current folder. The
 * two calls take no path, so each test first makes a TempDir and then moves into it with
 * ScopedCurrentDir. That order matters, because locals are destroyed in reverse and the folder
 * must outlast the object that points into it. Where exact bytes count, the test reads the file
 * itself and does not rely on GetIniString.
 */
#include "base/ini_settings.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
#include <string>

#include "base/whole_file.h"
#include "tests/support/forked_case.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScopedCurrentDir;
using testing_support::TempDir;

// Binary mode keeps "\r\n" and a byte order mark as they are on disk. A file that cannot be opened
// gives an empty string.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(IniSettings, RoundTripInTheCurrentFolder) {
    TempDir dir;
    ScopedCurrentDir here(dir.path());
    // No file exists yet, and a missing value reads as empty.
    EXPECT_EQ(GetIniString("Box", "Port"), "");

    ASSERT_TRUE(SetIniString("Box", "Port", "COM3"));
    ASSERT_TRUE(SetIniString("Box", "Speed", "115200"));
    ASSERT_TRUE(SetIniString("Paths", "Images", "/home/dev/images"));
    // Section and key are matched without regard to case.
    EXPECT_EQ(GetIniString("box", "port"), "COM3");
    EXPECT_EQ(GetIniString("Box", "Speed"), "115200");
    EXPECT_EQ(GetIniString("Paths", "Images"), "/home/dev/images");

    {
        // The unnamed stream closes at the end of this statement, so the note is on disk before
        // the next SetIniString rewrites the file.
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
    // 78 + 3 = 81 bytes passes the limit of 79, so the whole character goes and 78 bytes remain.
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
        // Neither value has a UTF-8 lead byte to back up to, so the cut falls at exactly 79 bytes:
        // for gbk that is 39 pairs and the first half of the fortieth.
        EXPECT_EQ(GetIniString("S", c.key), c.value.substr(0, 79));
    }
}

TEST(IniSettings, AFileSavedWithAByteOrderMarkKeepsItsFirstSection) {
    TempDir dir;
    ScopedCurrentDir here(dir.path());
    const std::filesystem::path file = dir.path() / "Sperrin.ini";
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF[Device]\r\nPort=COM3\r\n[View]\r\nZoom=2\r\n";
    EXPECT_EQ(GetIniString("Device", "Port"), "COM3");
    ASSERT_TRUE(SetIniString("Device", "Port", "COM5"));
    EXPECT_EQ(fileText(file), "\xEF\xBB\xBF[Device]\r\nPort=COM5\r\n[View]\r\nZoom=2\r\n");
}

// The settings file stays whole when the disk fills during a rewrite; a file size limit
// makes the writes fail as a full disk would.
TEST(IniSettings, AFailedRewriteLeavesTheOldFileWhole) {
    TempDir dir;
    ScopedCurrentDir here(dir.path());
    const std::filesystem::path file = dir.path() / "Sperrin.ini";
    ASSERT_TRUE(SetIniString("Box", "Port", "COM3"));
    ASSERT_TRUE(SetIniString("Device", "Serial", "A1B2"));
    const std::string before = fileText(file);
    const std::string failure = testing_support::RunInChild([&]() -> std::string {
        // By default SIGXFSZ would kill the child; ignored, it lets the write return an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit equals the present size, and the new value is 56 bytes longer than "COM3", so
        // the rewrite cannot fit.
        const rlimit limit{static_cast<rlim_t>(before.size()), static_cast<rlim_t>(before.size())};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "no file size limit";
        if (SetIniString("Box", "Port", std::string(60, 'x'))) return "a rewrite past the limit succeeded";
        return "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(fileText(file), before);
    EXPECT_EQ(GetIniString("Device", "Serial"), "A1B2");
}

// A FIFO in the file's place would block the open for good.
TEST(IniSettings, ASettingsPathThatIsNoFileIsRefusedAtOnce) {
    TempDir dir;
    ScopedCurrentDir here(dir.path());
    ASSERT_EQ(mkfifo("Sperrin.ini", 0600), 0);
    const std::string failure = testing_support::RunInChild([]() -> std::string {
        if (!GetIniString("Box", "Port").empty()) return "GetIniString found a value";
        if (SetIniString("Box", "Port", "COM3")) return "SetIniString wrote";
        return "";
    });
    EXPECT_EQ(failure, "");
    // Writing a temporary file and renaming it over the path would have replaced the FIFO.
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() / "Sperrin.ini"));
}

}  // namespace
