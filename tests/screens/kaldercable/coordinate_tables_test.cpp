/*
 * Runs the two table writers in a temporary folder and checks both the C source text they leave
 * there and the arrays they fill. The text is split at CR LF and compared table by table: a header
 * line, full lines of ten points, then a line with the last point and the closing brace. The
 * arrays are checked where the curve ends and after a write that fails, because the computation
 * must not depend on the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/whole_file.h"
#include "screens/kaldercable/coordinate_tables.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScopedCurrentDir;
using testing_support::TempDir;

// Text after the last CR LF is not returned but fails the expectation below. For "a\r\nb\r\n"
// start moves from 0 to 3 to 6, the size of the text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "the file ends in CR LF";
    return lines;
}

// The line count includes a table's header and its closing line: 10 lines are a header, 8 lines of
// ten points and one of a single point, 81 points in all.
struct FileCase {
    const char* file;
    bool (*write)();
    std::vector<const char*> names;
    std::size_t linesPerTable;
    const char* firstLine;  // of the first table's points
    const char* lastLine;   // of the last table
};

const FileCase kFiles[] = {
    {"PowerCableA1.txt", KalderCableWriteNeedleTable, {"g_A1Pos1", "g_A1Pos2", "g_A1Pos3"}, 10,
     "{118,  0},{117,  2},{117,  4},{117,  6},{117,  9},{117, 11},{117, 13},{116, 16},{116, 18},{116, 20},",
     "{  0, 14},};"},
    {"AngleB.txt", KalderCableWriteAngleTable, {"g_BBPos1", "g_BBPos2", "g_BBPos3", "g_BBPos4", "g_BBPos5"}, 11,
     "{116,  0},{116,  2},{116,  4},{116,  6},{116,  8},{116, 10},{115, 12},{115, 14},{115, 16},{115, 18},",
     "{  0, 88},};"},
};

TEST(KalderCableCoordinateTablesTest, BothFilesAreCSourceOfTheirTables) {
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        // The writers take no path and write into the working folder. Declared after dir, this is
        // destroyed first, while the folder object still exists.
        ScopedCurrentDir inside(dir.path());
        ASSERT_TRUE(c.write());
        const auto text = ReadWholeText(c.file);
        ASSERT_TRUE(text.has_value());
        const std::vector<std::string> lines = Lines(*text);
        // Must stop the test on a mismatch, since the loops below index lines by this count.
        ASSERT_EQ(lines.size(), c.names.size() * c.linesPerTable);
        for (std::size_t t = 0; t < c.names.size(); ++t) {
            EXPECT_EQ(lines[t * c.linesPerTable], std::string("static const unsigned char ") + c.names[t] + "[][2] = {");
            // A point with its comma takes 10 characters, as in "{118,  0},", so ten of them make
            // 100.
            for (std::size_t l = 1; l + 1 < c.linesPerTable; ++l) EXPECT_EQ(lines[t * c.linesPerTable + l].size(), 100u);
            EXPECT_EQ(lines[(t + 1) * c.linesPerTable - 1].substr(10), "};");
        }
        EXPECT_EQ(lines[1], c.firstLine);
        EXPECT_EQ(lines.back(), c.lastLine);
    }
}

// Each curve starts on the horizontal axis, at {118, 0} or {116, 0}, and keeps that radius to its
// last point, {0, 118} or {0, 116}.
TEST(KalderCableCoordinateTablesTest, TheTablesEndOnTheVerticalAxis) {
    TempDir dir;
    ScopedCurrentDir inside(dir.path());
    ASSERT_TRUE(KalderCableWriteNeedleTable());
    ASSERT_TRUE(KalderCableWriteAngleTable());
    EXPECT_EQ(g_A1Pos1[kNeedleTablePoints - 1][0], 0);
    EXPECT_EQ(g_A1Pos1[kNeedleTablePoints - 1][1], 118);
    EXPECT_EQ(g_BBPos1[kAngleTablePoints - 1][0], 0);
    EXPECT_EQ(g_BBPos1[kAngleTablePoints - 1][1], 116);
}

TEST(KalderCableCoordinateTablesTest, AFailedWriteIsReportedAndTheTablesStillComputed) {
    TempDir dir;
    ScopedCurrentDir inside(dir.path());
    std::filesystem::create_directory(dir.path() / "AngleB.txt");  // nothing can be renamed over it
    // Spoils one value so that a skipped computation shows; the table's second point is {116, 2}.
    g_BBPos1[1][1] = 0;
    EXPECT_FALSE(KalderCableWriteAngleTable());
    EXPECT_EQ(g_BBPos1[1][1], 2);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "AngleB.txt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

}  // namespace
