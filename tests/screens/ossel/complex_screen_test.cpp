/*
 * Runs the Complex screen under scripted passes and checks the needle table file it writes on
 * entry, the knob lock, the voltage readout and the paused trace. Because entry writes "Angle.txt"
 * into the current folder, each test first moves into a temporary one. Keys, ticks and hooks are
 * queued by pass number before the run; results are then read from the shared globals, the
 * recorded tones and the snapshots.
 */
#include "screens/ossel/complex_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "lcd/colour.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/common/needle_meter.h"
#include "screens/common/needle_tables.h"
#include "screens/ossel/complex_panel.h"
#include "screens/ossel/complex_trace.h"
#include "screens/ossel/ossel_screen_state.h"
#include "tests/screens/ossel/ossel_fixture.h"
#include "tests/support/colour_search.h"
#include "tests/support/temp_dir.h"

namespace {

using ossel_test::Beeps;
using ossel_test::Harness;
using testing_support::kTick100ms;
using testing_support::kTick500ms;

// Binary mode keeps line endings as they were written, so the comparison is byte for byte. A file
// that can't be opened reads as an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OsselComplex, EveryEntryWritesTheNeedleTables) {
    testing_support::TempDir dir;
    // Declared after the folder, so it is destroyed before it, and the process is no longer meant
    // to stand in the folder when that is removed.
    const testing_support::ScopedCurrentDir inDir(dir.path());
    const std::string expected = NeedleTableText(ComputeNeedleTables(), NeedleTableForm::kStatic);
    Harness h;
    h.at(1).stopRun();
    EXPECT_EQ(h.run(OsselComplexScreen), 0);
    EXPECT_EQ(Read(dir.path() / "Angle.txt"), expected);
    std::ofstream(dir.path() / "Angle.txt", std::ios::binary) << "old";
    // The pass count carries on from the first run of the same harness, so the second run's only
    // pass is number 2.
    h.at(2).stopRun();
    EXPECT_EQ(h.run(OsselComplexScreen), 0);
    EXPECT_EQ(Read(dir.path() / "Angle.txt"), expected) << "a second entry replaces the file";
}

TEST(OsselComplex, AFolderInTheFilesPlaceIsKeptAndTheScreenRunsOn) {
    testing_support::TempDir dir;
    const testing_support::ScopedCurrentDir inDir(dir.path());
    std::filesystem::create_directory(dir.path() / "Angle.txt");
    // The inner folder keeps "Angle.txt" from being empty, since std::filesystem::remove would
    // delete an empty folder as readily as a file.
    std::filesystem::create_directory(dir.path() / "Angle.txt" / "inside");
    g_MainNeedle = 200;  // the upright needle on scale 0
    Harness h;
    h.at(1).snapshot().stopRun();
    testing::internal::CaptureStderr();
    EXPECT_EQ(h.run(OsselComplexScreen), 0);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("Angle.txt"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Angle.txt" / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";
    ASSERT_EQ(h.snapshots().size(), 1u);
    // The colour value holds red in its lowest byte, so this is RGB565 0xF800 with its five red
    // bits widened to 0xF8.
    EXPECT_EQ(h.snapshots()[0].getPixel(160, 60), 0x0000F8u) << "the upright needle is drawn";
    EXPECT_EQ(g_OsselState.complexNeedle, kNeedleUpright);
}

TEST(OsselComplex, ALockedKnobBeepsAndBlinksTenTimesInASecond) {
    testing_support::TempDir dir;
    const testing_support::ScopedCurrentDir inDir(dir.path());
    Harness h;
    // Set after the harness is built, because its constructor writes the program's defaults.
    g_KnobLock = 1;
    g_SetVoltage = 5000;
    h.at(1).key(KEY_KNOB2_RIGHT);
    // Ten counts hold five odd ones (1, 3, 5, 7 and 9), which gives the five sightings expected
    // below.
    int shownPasses = 0;
    for (int pass = 2; pass <= 12; ++pass) {
        h.at(pass).ticks(kTick100ms).then([&shownPasses] {
            // A pixel of the lock mark at (326, 24), shown on odd counts.
            shownPasses += g_LcdPortOssel.canvas.getPixel(331, 44) != 0xF8FCF8u ? 1 : 0;
        });
    }
    h.at(13).stopRun();
    EXPECT_EQ(h.run(OsselComplexScreen), 0);
    EXPECT_EQ(g_SetVoltage, 5000);
    EXPECT_EQ(h.tone().tones(), Beeps({100}));
    EXPECT_EQ(shownPasses, 5) << "ten steps, shown on every other";
}

// The stopped edit's readout is drawn again at the next readouts, wherever the reading went.
TEST(OsselComplex, AVoltageEditStoppedByACurrentEditShowsTheReadingAgain) {
    testing_support::TempDir dir;
    const testing_support::ScopedCurrentDir inDir(dir.path());
    Harness h;
    // With g_KnobLock at 1 the first key would only beep, as in the test above, and no edit would
    // start.
    g_KnobLock = 0;
    g_UpperKnobLock = 0;
    g_SetVoltage = 5000;
    g_MeasVoltage = 0;
    h.at(1).key(KEY_KNOB2_RIGHT);
    h.at(2).key(KEY_KNOB1_RIGHT);
    // The snapshot waits for the next pass, so that it holds what this tick redrew.
    h.at(3).ticks(kTick500ms).then([] { g_MeasVoltage = 1001; });
    h.at(4).snapshot().stopRun();
    EXPECT_EQ(h.run(OsselComplexScreen), 0);
    EXPECT_FALSE(testing_support::ShowsColourIn(h.snapshots().at(0), 368, 24, 106, 29, Rgb565ToColorref(0xF800)))
        << "the set voltage is still shown as edited";
}

TEST(OsselComplex, ScrollBackStopsAt114) {
    testing_support::TempDir dir;
    const testing_support::ScopedCurrentDir inDir(dir.path());
    Harness h;
    g_OsselState.complexView = 1;
    h.at(1).key(KEY_F3);
    // Passes 2 to 116 give 115 presses, one more than the limit. At one step a press, pass 115
    // reaches 114 and the last press must leave it there. Alternating the knobs shows that both
    // scroll.
    for (int pass = 2; pass <= 116; ++pass) h.at(pass).key(pass % 2 == 0 ? KEY_KNOB1_RIGHT : KEY_KNOB2_RIGHT);
    h.at(117).stopRun();
    EXPECT_EQ(h.run(OsselComplexScreen), 0);
    EXPECT_EQ(g_OsselState.complexPaused, 1);
    EXPECT_EQ(g_OsselState.complexScroll, 114);
    EXPECT_TRUE(h.tone().tones().empty());
}

}  // namespace
