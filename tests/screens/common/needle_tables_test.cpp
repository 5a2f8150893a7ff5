/*
 * Checks the computed needle tables at both ends, then their two text forms byte for byte against
 * files read from disk.
 */
#include "screens/common/needle_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Made by needle_tables/make_golden.py, which computes the geometry on its own.
std::string Golden(const char* name) {
    // Binary mode keeps each "\r\n" as it is on every platform. A file that cannot be opened reads
    // as an empty text, so the comparison fails instead of throwing.
    std::ifstream in(std::string(RVT_NEEDLE_GOLDEN_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(NeedleTables, EndsOfTheHalfDial) {
    const NeedleTables t = ComputeNeedleTables();
    EXPECT_EQ(t.pos1[0][0], 25);
    EXPECT_EQ(t.pos1[0][1], 57);
    EXPECT_EQ(t.pos1[89][0], 159);
    EXPECT_EQ(t.pos1[89][1], 1);
    EXPECT_EQ(t.pos2[0], 70);
    EXPECT_EQ(t.pos2[89], 160);
}

TEST(NeedleTables, BothFormsMatchTheGoldenFiles) {
    const NeedleTables t = ComputeNeedleTables();
    const struct {
        NeedleTableForm form;
        const char* golden;
        std::size_t bytes;
    } cases[] = {{NeedleTableForm::kStatic, "angle_static.txt", 1403}, {NeedleTableForm::kPlain, "angle_plain.txt", 1389}};
    for (const auto& c : cases) {
        const std::string text = NeedleTableText(t, c.form);
        // Checked apart from the contents, so a wrong length shows as two numbers beside the long
        // text difference.
        EXPECT_EQ(text.size(), c.bytes) << c.golden;
        EXPECT_EQ(text, Golden(c.golden)) << c.golden;
        std::size_t lines = 0;
        // Steps two characters on from each find, past the pair just counted; a bare "\n" is not
        // counted.
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
        EXPECT_EQ(lines, 22u) << c.golden;
    }
}

}  // namespace
