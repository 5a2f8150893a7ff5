/*
 * Checks the needle table's geometry, its text form as C source, and how that text is put on disk.
 * The file tests work in a temporary current folder, because the writer takes a table name and no
 * path.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "screens/drell/meter_table_file.h"
#include "screens/drell/needle_table.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScopedCurrentDir;
using testing_support::TempDir;

// Four decimals are compared as text, which avoids exact float comparison and matches the
// precision of the written file.
std::string Rounded(const NeedlePoint& p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.4f, %.4f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

TEST(DrellNeedleTable, BothDialsTablesMeetTheirKnownPoints) {
    // The arguments are the radius and the pivot's x and y. Point 0 is 45 degrees left of upright:
    // 319 - 430 * sin 45 = 14.9441 and 455 - 430 * cos 45 = 150.9441. Each step turns 0.45
    // degrees, so point 99 stops 0.45 degrees short of upright; the right half isn't in the table.
    const DrellNeedleTable big = DrellMakeNeedleTable(430, 319, 455);
    EXPECT_EQ(Rounded(big[0]), "(14.9441, 150.9441)");
    EXPECT_EQ(Rounded(big[99]), "(315.6217, 25.0133)");
    const DrellNeedleTable small = DrellMakeNeedleTable(240, 195, 269);
    EXPECT_EQ(Rounded(small[0]), "(25.2944, 99.2944)");
    EXPECT_EQ(Rounded(small[50]), "(103.1560, 47.2689)");
    EXPECT_EQ(Rounded(small[99]), "(193.1144, 29.0074)");
}

std::string FileText(const std::filesystem::path& path) {
    // Binary mode keeps the carriage returns, which the comparison needs.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DrellMeterTableFile, HoldsTheTableAsCSourceWithCrLfLines) {
    const std::string text = DrellMeterTableText("g_fBigMeterCoordi", DrellMakeNeedleTable(430, 319, 455));
    const std::string head = "const float g_fBigMeterCoordi[][2] = {\r\n";
    const std::string first = "{14.9441,150.9441},{17.3415,148.5655},{19.7575,146.2057}";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(head.size(), first.size()), first);
    EXPECT_NE(text.find("{315.6217,25.0133},\r\n};\r\n"), std::string::npos);
    // The closing line is four characters long, so this proves that nothing follows it.
    EXPECT_EQ(text.size() - text.rfind("};\r\n"), 4u);
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    // One heading, ten rows for the hundred points and one closing line.
    EXPECT_EQ(lines, 12u);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

TEST(DrellMeterTableFile, ReplacesTheOldFileAndLeavesALinksTargetAlone) {
    TempDir dir;
    ScopedCurrentDir here(dir.path());
    const DrellNeedleTable table = DrellMakeNeedleTable(430, 319, 455);
    // The temporary stream closes at the end of the statement, so "keep" is on disk before the
    // link is made. Writing through the link would destroy it.
    std::ofstream(dir.path() / "elsewhere.txt") << "keep";
    std::filesystem::create_symlink(dir.path() / "elsewhere.txt", dir.path() / kDrellMeterTableFile);
    ASSERT_TRUE(DrellWriteMeterTable("g_fZMeterCoordi", table).ok());
    EXPECT_EQ(FileText(dir.path() / "elsewhere.txt"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / kDrellMeterTableFile));
    ASSERT_TRUE(DrellWriteMeterTable("g_fBigMeterCoordi", table).ok());
    EXPECT_EQ(FileText(dir.path() / kDrellMeterTableFile), DrellMeterTableText("g_fBigMeterCoordi", table));
}

TEST(DrellMeterTableFile, AnUnwritablePlaceReportsTheFailureAndLeavesNoTemporaryFile) {
    TempDir dir;
    ScopedCurrentDir here(dir.path());
    // A folder under the file's name makes the write fail without relying on permissions. It is
    // also the one entry expected afterwards; a leftover temporary file would make two.
    std::filesystem::create_directory(dir.path() / kDrellMeterTableFile);
    const FileWriteResult result = DrellWriteMeterTable("g_fBigMeterCoordi", DrellMakeNeedleTable(430, 319, 455));
    EXPECT_FALSE(result.ok());
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1u);
}

}  // namespace
