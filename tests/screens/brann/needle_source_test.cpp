/*
 * Checks the functions that feed the needle screens without running a screen: the tables made on
 * entry and their file, the reading chosen by the meter channel and the name of the scale. The
 * file goes into the current folder, so the first two tests change to a temporary one before
 * entering. The others set globals and put the one they stepped through back to 0.
 */
#include "screens/brann/needle_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/whole_file.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScopedCurrentDir;
using testing_support::TempDir;

std::string Read(const std::filesystem::path& path) { return ReadWholeText(path.string()).value_or(""); }

TEST(BrannNeedleSource, EntryWritesThePlainTableFile) {
    const TempDir dir;
    const ScopedCurrentDir current(dir.path());
    const NeedleTables tables = brann::EnterNeedleTables();
    const std::string text = Read(dir.path() / kNeedleTableFile);
    EXPECT_EQ(text, Read(std::filesystem::path(RVT_NEEDLE_GOLDEN_DIR) / "angle_plain.txt"));
    // rfind from position 0 can only match at the very start, so this is a prefix test. It pins
    // the opening declaration and its CR LF line end.
    EXPECT_EQ(text.rfind("const unsigned char g_BrannA1Pos1[][2] = {\r\n{ 25, 57},{ 26, 56},", 0), 0u);
    EXPECT_EQ(tables.pos2[0], 70);
}

// A non-empty folder named "Angle.txt" refuses the file, whoever runs the test.
TEST(BrannNeedleSource, AFileThatCannotBeWrittenStillGivesTheTables) {
    const TempDir dir;
    const ScopedCurrentDir current(dir.path());
    std::filesystem::create_directories(dir.path() / kNeedleTableFile / "held");
    // The tables are computed whether or not the file can be written, so a refused file must not
    // change them.
    EXPECT_EQ(brann::EnterNeedleTables().pos2, ComputeNeedleTables().pos2);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / kNeedleTableFile));
}

TEST(BrannNeedleSource, TheComplexNeedleFollowsTheMeterChannel) {
    g_MainNeedle = 11;
    g_CableNeedle = 22;
    // Channel 2 has to read element 1. The 99 in element 0 would show up if the wrong one were
    // taken.
    g_QcAux[0] = 99;
    g_QcAux[1] = 33;
    g_PdNeedle = 44;
    const struct {
        std::uint8_t channel;
        std::uint16_t reading;
    } cases[] = {{0, 11}, {1, 22}, {2, 33}, {3, 44}, {4, 11}};
    // Channel 4 is past the last and falls back to the main reading, 11, instead of staying at the
    // last channel's 44.
    for (const auto& c : cases) {
        g_MeterChannel = c.channel;
        EXPECT_EQ(brann::ComplexNeedleReading(), c.reading) << int{c.channel};
    }
    g_MeterChannel = 0;
}

// Unlike the channel, a scale past the end stays at the last name: 8 and 200 both give the name of
// scale 7.
TEST(BrannNeedleSource, ScaleNamesStopAtTheLast) {
    g_Language = 0;
    const struct {
        std::uint8_t scale;
        const char* name;
    } cases[] = {{0, "10/100"}, {7, "0.8A/g"}, {8, "0.8A/g"}, {200, "0.8A/g"}};
    for (const auto& c : cases) {
        g_MeterScale = c.scale;
        EXPECT_STREQ(brann::ScaleName(), c.name) << int{c.scale};
    }
    g_MeterScale = 0;
}

}  // namespace
