/*
 * Runs the five needle screens and checks the table file they write on entry, the needle position
 * they keep in g_BrannState and the pixels after a scale change. The screens share one table, so a
 * test loops over it and makes a new harness for each run. The needle readings are globals set
 * before the run, and the position is read back through the table's pointer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/whole_file.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/brann/charger_screen.h"
#include "screens/brann/complex_screen.h"
#include "screens/brann/output_screen.h"
#include "screens/common/key_codes.h"
#include "screens/common/needle_meter.h"
#include "screens/common/needle_tables.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Harness;

// Pairs a screen with the field that holds its last needle position. QC and PD point to the same
// field, so it tells which position was drawn only for the screen that ran last.
struct NeedleScreen {
    const char* name;
    SCREEN_FUNC screen;
    std::uint16_t* position;
};

const NeedleScreen kNeedleScreens[] = {
    {"complex", BrannComplexScreen, &g_BrannState.complexNeedle},
    {"power", BrannPowerScreen, &g_BrannState.powerNeedle},
    {"cables", BrannCableScreen, &g_BrannState.cableNeedle},
    {"qc", BrannQcScreen, &g_BrannState.chargerNeedle},
    {"pd", BrannPdScreen, &g_BrannState.chargerNeedle},
};

// A file that cannot be read comes back as an empty string, not as an error.
std::string Read(const std::filesystem::path& path) { return ReadWholeText(path.string()).value_or(""); }

TEST(BrannNeedleScreens, EachEntryWritesThePlainTableFile) {
    const std::string golden = Read(std::filesystem::path(RVT_NEEDLE_GOLDEN_DIR) / "angle_plain.txt");
    // Without this a missing golden file would equal a missing table file, both read as empty, and
    // the test would pass.
    ASSERT_FALSE(golden.empty());
    for (const NeedleScreen& s : kNeedleScreens) {
        Harness h;
        h.at(1).stopRun();
        h.run(s.screen);
        EXPECT_EQ(Read(h.scratch.path() / kNeedleTableFile), golden) << s.name;
    }
}

// A non-empty folder named "Angle.txt" refuses the file, whoever runs the test.
TEST(BrannNeedleScreens, AFolderThatTakesNoFileLeavesTheScreenRunning) {
    for (const NeedleScreen& s : kNeedleScreens) {
        Harness h;
        std::filesystem::create_directories(h.scratch.path() / kNeedleTableFile / "held");
        h.at(3).stopRun();
        EXPECT_EQ(h.run(s.screen), 0);
        EXPECT_EQ(h.passes(), 3) << s.name;
    }
}

// The over-range position is drawn on the first pass like any other.
TEST(BrannNeedleScreens, TheFirstPassDrawsTheNeedleEvenOverRange) {
    g_MeterScale = 0;
    for (const NeedleScreen& s : kNeedleScreens) {
        Harness h;
        g_MeterScale = 0;
        g_MeterChannel = 0;
        // The screens take their needle from different readings, so all the sources are put at
        // 60000 and the same setup drives any of them over range.
        g_MainNeedle = g_CableNeedle = g_PdNeedle = 60000;
        g_QcAux[1] = 60000;
        h.at(1).stopRun();
        h.run(s.screen);
        EXPECT_EQ(*s.position, kNeedleOverRange) << s.name;
    }
}

// The four readings are far apart, so a channel that read its neighbour's value would give another
// position. The expected one comes from NeedlePosition on the same scale, 7.
TEST(BrannNeedleScreens, TheComplexNeedleReadsTheMeterChannel) {
    for (std::uint8_t channel = 0; channel < 4; ++channel) {
        Harness h;
        g_MeterScale = 7;
        g_MeterChannel = channel;
        g_MainNeedle = 100;
        g_CableNeedle = 400;
        g_QcAux[1] = 800;
        g_PdNeedle = 1600;
        const std::uint16_t readings[] = {100, 400, 800, 1600};
        h.at(1).stopRun();
        h.run(BrannComplexScreen);
        EXPECT_EQ(g_BrannState.complexNeedle, NeedlePosition(7, readings[channel])) << int{channel};
    }
}

// A needle past full scale stands over range on every scale, so a scale change leaves it
// where it was: the numerals and ticks drawn for the new scale must not cut it, nor leave
// anything of the old scale's numerals.
platform::Canvas OverRangeFrame(const NeedleScreen& s, std::uint8_t scale, std::uint8_t key) {
    Harness h;
    g_MeterScale = scale;
    g_MeterChannel = 0;
    g_BrannState.complexMode = 1;
    g_MainNeedle = g_CableNeedle = g_PdNeedle = 60000;
    g_QcAux[1] = 60000;
    if (key != 0) h.at(1).key(key);
    // The snapshot is on pass 3 with or without a key, so the two frames compared have run equally
    // long and the key on pass 1 has two more passes to take effect.
    h.at(3).snapshot().stopRun();
    h.run(s.screen);
    return h.snapshots().at(0);
}

TEST(BrannNeedleScreens, ANewScaleLeavesTheNeedleWhole) {
    // In the order of kNeedleScreens: the Complex screen changes its scale with F3, the other four
    // with F2. A screen added to that table needs its key here at the same index.
    const std::uint8_t scaleKeys[] = {KEY_F3, KEY_F2, KEY_F2, KEY_F2, KEY_F2};
    for (std::size_t i = 0; i < std::size(kNeedleScreens); ++i) {
        const NeedleScreen& s = kNeedleScreens[i];
        for (const std::uint8_t scale : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{2}, std::uint8_t{7}}) {
            // The remainder takes the last scale round to the first, as the key does. The frame
            // after the key on the old scale must then equal one entered on the new scale with no
            // key.
            const auto next = static_cast<std::uint8_t>((scale + 1) % kNeedleScaleCount);
            EXPECT_TRUE(brann_test::SameFrame(OverRangeFrame(s, scale, scaleKeys[i]), OverRangeFrame(s, next, 0)))
                << s.name << ", scale " << int{scale};
        }
    }
}

}  // namespace
