/*
 * Checks the two needle screens, NeedleMeter and QC/PD Test: the table file each writes on entry,
 * the optional needle picture, where the needles point, and the keys and knobs. Since entering
 * either screen writes into the current folder, each test moves into a temporary one before its
 * run. Needle positions are checked by looking for needle-coloured ink near a computed point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/bmp_image.h"
#include "lcd/sample_history.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/drell/charger_test_layout.h"
#include "screens/drell/charger_test_screen.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/meter_table_file.h"
#include "screens/drell/needle_meter_screen.h"
#include "screens/drell/needle_picture.h"
#include "tests/screens/drell/drell_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using drell_test::Harness;
using drell_test::ShowsInk;
using testing_support::kTick20ms;
using testing_support::ScopedCurrentDir;
using testing_support::TempDir;

constexpr COLORREF kNeedle = 0x0000FF;

std::string Head(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // getline drops the line feed but keeps the carriage return, so the expected headings end in
    // one. A missing file gives an empty string.
    std::getline(in, line);
    return line;
}

void EnterAndLeave(SCREEN_FUNC screen) {
    Harness h;
    h.at(1).stopRun();
    EXPECT_EQ(h.run(screen), 0);
}

TEST(DrellMeterTableScreens, EachWritesItsTableOnEveryEntryAndGoesOnWhenItCannot) {
    const struct {
        SCREEN_FUNC screen;
        const char* head;
    } cases[] = {{DrellNeedleMeterScreen, "const float g_fBigMeterCoordi[][2] = {\r"},
                 {DrellChargerTestScreen, "const float g_fZMeterCoordi[][2] = {\r"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        const TempDir dir;
        const ScopedCurrentDir here(dir.path());
        // An old file is put there first, so finding the heading proves that it was replaced, not
        // merely created.
        std::ofstream(dir.path() / kDrellMeterTableFile) << "old";
        EnterAndLeave(c.screen);
        EXPECT_EQ(Head(dir.path() / kDrellMeterTableFile), c.head);
        std::filesystem::remove(dir.path() / kDrellMeterTableFile);
        // Blocks the file's name with a folder so that the write fails. The screen must still run
        // to its normal end and leave the folder in place.
        std::filesystem::create_directory(dir.path() / kDrellMeterTableFile);
        EnterAndLeave(c.screen);
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / kDrellMeterTableFile));
    }
}

std::vector<std::uint8_t> SmallBmp() {
    BMP_IMAGE image;
    image.width = 4;
    image.height = 2;
    image.channels = 3;
    // Four pixels of three bytes make 12-byte rows, already a multiple of four, so the BMP needs
    // no row padding.
    image.pixels.assign(4 * 2 * 3, 0x80);
    return EncodeBmpImage(image);
}

TEST(DrellNeedlePicture, IsReadFromTheHandedInFolderOnlyWhenThereIsABmp) {
    const std::vector<std::uint8_t> valid = SmallBmp();
    // Has the right signature but is shorter than a BMP file header.
    const std::vector<std::uint8_t> malformed = {'B', 'M', 1, 2, 3};
    const struct {
        const char* name;
        bool folder;
        const std::vector<std::uint8_t>* file;
        // The "unset" case has a valid file on disk but never hands in the folder, so it fails if
        // the picture is looked up without being told where.
        bool read;
    } cases[] = {{"unset", false, &valid, false},
                 {"missing", true, nullptr, false},
                 {"malformed", true, &malformed, false},
                 {"valid", true, &valid, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir scratch;
        const ScopedCurrentDir here(scratch.path());
        // Kept apart from the current folder, so a picture found there can't have come from a
        // relative path.
        const TempDir images;
        if (c.file != nullptr) {
            std::ofstream out(images.path() / kDrellNeedlePictureFile, std::ios::binary);
            out.write(reinterpret_cast<const char*>(c.file->data()), static_cast<std::streamsize>(c.file->size()));
        }
        Harness h;
        if (c.folder) SetDrellImageFolder(images.path().string());
        h.at(1).stopRun();
        EXPECT_EQ(h.run(DrellNeedleMeterScreen), 0);
        // Stops the test on a mismatch, because the width check below would otherwise follow a
        // null pointer.
        ASSERT_EQ(DrellNeedlePicture() != nullptr, c.read);
        if (c.read) {
            EXPECT_EQ(DrellNeedlePicture()->width, 4);
        }
    }
}

TEST(DrellNeedleMeterScreen, TheNeedleStandsUprightAtHalfScaleAndAtTheMirroredEndFromFullScale) {
    // Points 40 % of the way from the tip to the pivot (319, 455), above the dial's lowest row.
    const struct {
        std::uint32_t microamps;
        int x;
        int y;
    } cases[] = {{125000, 319, 197}, {250000, 501, 272}, {400000, 501, 272}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.microamps);
        const TempDir scratch;
        const ScopedCurrentDir here(scratch.path());
        Harness h;
        // At scale 2 full deflection is 250000 microamps. The checked point lies 0.6 * 430 = 258
        // pixels from the pivot: upright it is at (319, 455 - 258 = 197), and at 45 degrees right
        // it is 182 pixels across and up, near (501, 272). 400000 microamps must stop at that same
        // end.
        g_MeterScale = 2;
        g_MeasCurrent = c.microamps;
        h.at(1).ticks(kTick20ms);
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(DrellNeedleMeterScreen), 0);
        // The 5 x 5 box is centred on the point and allows for rounding of the needle's line.
        EXPECT_TRUE(ShowsInk(h.snapshots().at(0), c.x - 2, c.y - 2, 5, 5, kNeedle));
    }
}

TEST(DrellNeedleMeterScreen, TheLowCurrentModeKeyMovesToTheMicroampScaleAndBack) {
    const TempDir scratch;
    const ScopedCurrentDir here(scratch.path());
    Harness h;
    g_MeterScale = 4;
    h.at(1).key(KEY_F7);
    // The check runs before the second F7 acts. Leaving the mode lands on scale 3, not on the 4 it
    // was entered from, so the earlier scale isn't restored.
    h.at(2).then([] { EXPECT_EQ(g_MeterScale, 0); }).key(KEY_F7);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(DrellNeedleMeterScreen), 0);
    EXPECT_EQ(g_MeterScale, 3);
    EXPECT_EQ(g_DrellCurrentMode, 0);
}

TEST(DrellChargerTestScreen, TheCurrentNeedleIsUprightAt2500MilliampsAndTheVoltageFollowsItsPort) {
    const TempDir scratch;
    const ScopedCurrentDir here(scratch.path());
    Harness h;
    g_QcCurrent = 2500;
    // The needles of this screen are moved by the 50 ms tick, unlike the NeedleMeter's 20 ms one.
    h.at(1).ticks(testing_support::kTick50ms);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellChargerTestScreen), 0);
    EXPECT_TRUE(ShowsInk(h.snapshots().at(0), 645, 100, 5, 5, kNeedle));
}

TEST(DrellChargerTestScreen, ThePortKeyWrapsToQcInItsColoursWithoutWritingTheTableAgain) {
    const TempDir scratch;
    const ScopedCurrentDir here(scratch.path());
    Harness h;
    g_DrellState.chargerPort = 2;
    // Entry has already written the table, so it is deleted before the port changes; if the redraw
    // wrote it again, the last check would find the file.
    h.at(1).snapshot().then([&] { std::filesystem::remove(scratch.path() / kDrellMeterTableFile); }).key(KEY_F2);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellChargerTestScreen), 0);
    EXPECT_EQ(g_DrellState.chargerPort, 0);
    EXPECT_TRUE(ShowsInk(h.snapshots().at(0), 400, 18, 1, 1, 0x004080));
    EXPECT_TRUE(ShowsInk(h.snapshots().at(1), 400, 18, 1, 1, 0x208000));
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / kDrellMeterTableFile));
}

TEST(DrellChargerTestScreen, BrowsingStopsAtTheNewestAndAfter115Steps) {
    // The offset stays within 0 and 115, and both knobs browse. A refused turn beeps once and
    // changes nothing, while the accepted step from 114 to 115 is silent.
    const struct {
        std::uint32_t offset;
        std::uint8_t key;
        std::uint32_t after;
        std::size_t beeps;
    } cases[] = {{0, KEY_KNOB1_RIGHT, 0, 1}, {114, KEY_KNOB2_LEFT, 115, 0}, {115, KEY_KNOB1_LEFT, 115, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        const TempDir scratch;
        const ScopedCurrentDir here(scratch.path());
        Harness h;
        // Set on pass 1, after the screen has been entered, so nothing done at entry can overwrite
        // the starting offset.
        h.at(1).then([&] { g_pAuxHistory[0]->browseOffset = c.offset; }).key(c.key);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(DrellChargerTestScreen), 0);
        EXPECT_EQ(g_pAuxHistory[0]->browseOffset, c.after);
        EXPECT_EQ(h.tone().tones().size(), c.beeps);
    }
}

TEST(DrellChargerTestScreen, PlayStopTwiceSamplesAgainFromTheNewest) {
    const TempDir scratch;
    const ScopedCurrentDir here(scratch.path());
    Harness h;
    h.at(1).key(KEY_F5);
    // The offset is forced to 7 while held; otherwise it would already be 0 and the second press
    // would prove nothing about returning to the newest sample.
    h.at(2).then([] { EXPECT_EQ(g_pAuxHistory[0]->hold, 1u); g_pAuxHistory[0]->browseOffset = 7; }).key(KEY_F5);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellChargerTestScreen), 0);
    EXPECT_EQ(g_pAuxHistory[0]->hold, 0u);
    EXPECT_EQ(g_pAuxHistory[0]->browseOffset, 0u);
    EXPECT_TRUE(ShowsInk(h.snapshots().at(0), 360, 56, 120, 20, 0x0000FF));
    EXPECT_TRUE(h.tone().tones().empty());
}

}  // namespace
