// The cable's screens: the meter's positions and marks, the ramp, the chart's rows and the
// soft keys, each GUI run in a folder of its own since it writes its dial tables there.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "platform/msvc_random.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_random.h"
#include "screens/kaldercable/analog_angle.h"
#include "screens/kaldercable/analog_screen.h"
#include "screens/kaldercable/cable_state.h"
#include "screens/kaldercable/chart.h"
#include "screens/kaldercable/coordinate_tables.h"
#include "screens/kaldercable/meter_scale.h"
#include "screens/kaldercable/standard_screen.h"
#include "tests/support/frame_difference.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScreenHarness;

// The ramp, the rings and the last needle outlive a run, so they must be reset for a test not to
// depend on the one before it.
const testing_support::ScreenStateReset kResetCable(ResetKalderCableState);

// The order of the members matters: the folder is created, then entered, and on the way out they
// are destroyed in reverse, so the harness goes first and the folder last.
class KalderCableScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Readings.reset();
        g_MeterScale = 0;
    }
    testing_support::TempDir folder_;
    testing_support::ScopedCurrentDir inFolder_{folder_.path()};
    ScreenHarness h_{g_LcdPortKalderCable, PresentLcdKalderCable, 240, 320};
};

// The position is the current's share of full scale times 160, held at 160. In range 0, with 4000
// mA full scale, one position is 25 mA, so 2000 mA gives 80 and 5000 mA still gives 160.
TEST_F(KalderCableScreensTest, NeedlePositionsSpanTheRangesFullScale) {
    struct Case {
        std::uint8_t range;
        std::uint16_t milliAmps;
        std::int32_t position;
    };
    const Case cases[] = {{0, 0, 0},     {0, 2000, 80}, {0, 4000, 160}, {0, 5000, 160},
                          {3, 160, 80},  {3, 320, 160}, {1, 640, 80},   {2, 320, 80}};
    for (const Case& c : cases) {
        g_MeterScale = c.range;
        EXPECT_EQ(KalderCableNeedlePosition(c.milliAmps), c.position) << int{c.range} << " " << c.milliAmps;
    }
}

// Major marks stand every 20 positions and are returned as an index, while a minor mark is
// returned as its position. A needle touches a major mark up to 4 positions away and a minor one
// up to 1 away: 76 touches major 4, at 80, and minor 75, but 75 is too far from 80.
TEST(KalderCableMeterTest, AnErasedNeedleRepairsTheMarksNearIt) {
    constexpr std::int32_t kNone = MeterMarks::kNone;
    struct Case {
        std::int32_t position;
        std::int32_t major;
        std::int32_t minor;
    };
    const Case cases[] = {{0, 0, kNone},   {4, 0, 5},          {6, kNone, 5},   {7, kNone, kNone}, {76, 4, 75},
                          {75, kNone, 75}, {116, 6, 115},      {117, 6, kNone}, {156, 8, 155},     {160, 8, kNone}};
    for (const Case& c : cases) {
        const MeterMarks marks = KalderCableMarksAt(c.position);
        EXPECT_EQ(marks.major, c.major) << c.position;
        EXPECT_EQ(marks.minor, c.minor) << c.position;
    }
}

// Every position of every range, with labels on black and on a ground of their own: a needle
// drawn and erased leaves the scale as it was drawn.
TEST_F(KalderCableScreensTest, AnErasedNeedleLeavesTheScaleWhole) {
    // The needle is drawn here without its screen, which would otherwise write the table itself.
    KalderCableWriteNeedleTable();
    for (std::uint8_t range = 0; range < 4; ++range) {
        g_MeterScale = range;
        g_CableTextBack = range == 1 ? 0x2945 : 0;
        // Full scale divides by 160 without a remainder, giving 25, 8, 4 and 2 mA for ranges 0 to
        // 3, so the loop hits each position exactly.
        const auto perPosition = static_cast<std::uint16_t>(KalderCableFullScale() / 160);
        for (std::uint16_t position = 0; position <= 160; ++position) {
            // The scale is drawn anew for each position, and the copy is taken before the needle,
            // so the comparison covers just this one draw and erase.
            KalderCableMeterScale();
            const platform::Canvas scale = h_.canvas();
            const auto milliAmps = static_cast<std::uint16_t>(position * perPosition);
            KalderCableNeedle(milliAmps, false);
            KalderCableNeedle(milliAmps, true);
            EXPECT_EQ(testing_support::FrameDifference(h_.canvas(), scale), "")
                << "range " << int{range} << ", position " << position;
        }
    }
    // SetUp does not set this ground, so a value left here would reach later tests.
    g_CableTextBack = 0;
}

// Full scale is cut into 32 steps, k, with a label at every fourth. In range 0 a step is 125 mA:
// 375 mA is k = 3, next to label 1 at k = 4, while 250 mA is k = 2, halfway between two labels.
// Currents past full scale give the last label, 8.
TEST(KalderCableMeterTest, TheLabelNearACurrentIsRedrawnExceptBetweenLabels) {
    g_MeterScale = 0;
    EXPECT_EQ(KalderCableLabelNear(0), 0);
    EXPECT_EQ(KalderCableLabelNear(250), -1);   // k = 2
    EXPECT_EQ(KalderCableLabelNear(375), 1);    // k = 3
    EXPECT_EQ(KalderCableLabelNear(2000), 4);
    EXPECT_EQ(KalderCableLabelNear(9000), 8);
    g_MeterScale = 3;
    EXPECT_EQ(KalderCableLabelNear(160), 4);
}

// Row 303 is the bottom and 203 the top, 100 rows higher. A voltage climbs one row per 50, so 4000
// gives 303 - 80 = 223, and 6000 would give 183 but is held at 203. A current climbs one row per
// 25 mA in range 0, so 1250 mA gives 253.
TEST(KalderCableChartTest, RowsClampAtTheTopOfTheChart) {
    g_MeterScale = 0;
    EXPECT_EQ(KalderCableVoltRow(0), 303);
    EXPECT_EQ(KalderCableVoltRow(4000), 223);
    EXPECT_EQ(KalderCableVoltRow(6000), 203);
    EXPECT_EQ(KalderCableCurrentRow(2500), 203);
    EXPECT_EQ(KalderCableCurrentRow(1250), 253);
    g_MeterScale = 3;
    EXPECT_EQ(KalderCableCurrentRow(250), 203);
    EXPECT_EQ(KalderCableCurrentRow(4000), 203);
}

TEST_F(KalderCableScreensTest, TheRampClimbsByTenToFullScaleThenStartsAgainInTheCablesOwnRings) {
    for (const std::uint8_t range : {std::uint8_t{0}, std::uint8_t{3}}) {
        g_MeterScale = range;
        // Without this the second range would go on from the first one's ramp instead of starting
        // at 0.
        ResetKalderCableState();
        const std::uint16_t full = KalderCableFullScale();
        std::vector<std::uint16_t> shown;
        // The count takes in the wrap: in range 3, with 320 mA full scale, there are 34 samples,
        // where shown[32] is 320 and shown[33] is 0 again.
        for (int pass = 0; pass <= full / 10 + 1; ++pass) {
            KalderCableStandardTick();
            shown.push_back(g_ClipTestCurrent);
        }
        EXPECT_EQ(shown[1], 10);
        EXPECT_EQ(shown[full / 10], full);
        EXPECT_EQ(shown.back(), 0);
        EXPECT_EQ(CableState().currRing[CableState().ringIndex], 0);
        EXPECT_EQ(g_HistoryIndex, 0) << "the simulation's histories are left to the simulation";
    }
}

// The variant goes 0, 1, 2 and back to 0: two presses reach 2 by pass 3, and the third wraps it
// before the held key leaves.
TEST_F(KalderCableScreensTest, F1StepsTheBottomVariantRoundAndF1HeldLeaves) {
    g_SubMode = 0;
    h_.at(1).keys({KEY_F1, KEY_F1});
    h_.at(3).then([] { EXPECT_EQ(g_SubMode, 2); }).keys({KEY_F1, KEY_F1_HOLD});
    EXPECT_EQ(h_.run(KalderCableStandardScreen), 0);
    EXPECT_EQ(g_SubMode, 0);
    EXPECT_EQ(h_.passes(), 4) << "the held F1 leaves before its pass presents";
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "PowerCableA1.txt"));
}

TEST_F(KalderCableScreensTest, TheStopFlagEndsEachGuiWithinThePass) {
    for (const SCREEN_FUNC screen : {KalderCableStandardScreen, KalderCableAnalogScreen}) {
        // The harness counts passes across both runs, so the second screen's script must start
        // from the count the first one left.
        const int before = h_.passes();
        h_.at(before + 2).then([] { g_LcdPortKalderCable.stopFlag = 1; });
        EXPECT_EQ(h_.run(screen), 0);
        EXPECT_EQ(h_.passes(), before + 2);
    }
    // The port is global and outlives this test, so the flag must not stay set.
    g_LcdPortKalderCable.stopFlag = 0;
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "AngleB.txt"));
}

// The analog GUI's first pass draws a random voltage, then a random current: a seed whose
// needle stands between labels 1 and 2, clear of every label.
std::uint32_t SeedOfANeedleClearOfTheLabels() {
    // A draw is at most 32767, so a tenth of it reaches 3276 mA. The first draw is discarded
    // because the screen uses it for the voltage. The window of 1300 to 1500 mA lies well inside
    // the gap from 1084 to 1816 mA, where no label is touched.
    for (std::uint32_t seed = 1;; ++seed) {
        platform::MsvcRandom random(seed);
        random.next();
        if (const int milliAmps = random.next() / 10; milliAmps >= 1300 && milliAmps <= 1500) return seed;
    }
}

TEST_F(KalderCableScreensTest, AnErasedNeedleRepairsTheLabelItCovered) {
    ASSERT_TRUE(KalderCableWriteAngleTable());
    // Each band's edges as the needle's and its dot's reach over the label cells gives them.
    struct Case {
        std::int32_t milliAmps;
        std::int32_t label;
    };
    // Labels stand 1000 mA apart, but their bands are not centred on them: label 1 is covered from
    // 784 to 1083 mA and label 3 from 2817 to 3216. In the gaps the answer is -1, and a current
    // past full scale counts as 4000 mA.
    const Case cases[] = {{0, 0},     {99, 0},    {100, -1},  {783, -1},  {784, 1},   {817, 1},   {820, 1},
                          {1083, 1},  {1084, -1}, {1816, -1}, {1817, 2},  {2000, 2},  {2033, 2},  {2034, -1},
                          {2816, -1}, {2817, 3},  {3216, 3},  {3217, -1}, {3933, -1}, {3934, 4},  {4000, 4},
                          {6000, 4}};
    for (const Case& c : cases) EXPECT_EQ(KalderCableAnalogLabelUnder(c.milliAmps), c.label) << c.milliAmps;
}

TEST_F(KalderCableScreensTest, ANeedleDrawnAnywhereAndErasedLeavesTheDialAsItWas) {
    ScreenRandom().seed(SeedOfANeedleClearOfTheLabels());
    h_.at(1).snapshot().then([this] {
        // The current of the needle the first pass drew. Drawing it again erases the test needle
        // and should bring back the copied dial.
        const std::int32_t resting = CableState().analogNeedle;
        const platform::Canvas dial = h_.canvas();
        std::optional<AnalogAngle> last;
        for (std::uint16_t milliAmps = 0; milliAmps <= kAnalogFullScaleMilliAmps; ++milliAmps) {
            const AnalogAngle angle = KalderCableAnalogAngle(milliAmps);
            // Neighbouring currents often share an angle, as the dial spreads 240 degrees over
            // 4000 mA, about 17 mA a degree. Skipping repeats saves thousands of frame comparisons
            // without missing a needle position.
            if (last && last->index == angle.index && last->xSign == angle.xSign && last->ySign == angle.ySign) {
                continue;
            }
            last = angle;
            KalderCableAnalogNeedle(milliAmps);
            KalderCableAnalogNeedle(static_cast<std::uint16_t>(resting));
            EXPECT_EQ(testing_support::FrameDifference(dial, h_.canvas()), "") << "needle at " << milliAmps << " mA";
        }
    }).stopRun();
    h_.run(KalderCableAnalogScreen);
}

TEST_F(KalderCableScreensTest, NothingButTheDialFaceBordersTheDialsLabels) {
    // A needle crossing a label's border would fail the colour checks below, so the seed keeps it
    // clear of them.
    ScreenRandom().seed(SeedOfANeedleClearOfTheLabels());
    h_.at(1).snapshot().stopRun();
    h_.run(KalderCableAnalogScreen);
    const platform::Canvas& dial = h_.snapshots().at(0);
    const platform::COLORREF face = Rgb565ToColorref(0x0861);
    struct Cell {
        int x;
        int y;
    };
    // The 12 x 24 cells of "0" .. "4".
    const Cell cells[] = {{32, 163}, {30, 67}, {108, 15}, {190, 67}, {188, 163}};
    for (const Cell& c : cells) {
        // The rows above and below each cell include the corners: for the cell at (32, 163) they
        // run from x = 31 to 44 at y = 162 and 187.
        for (int x = c.x - 1; x <= c.x + 12; ++x) {
            for (const int y : {c.y - 1, c.y + 24}) {
                EXPECT_EQ(dial.getPixel(x, y), face) << "label at (" << c.x << ", " << c.y << "): (" << x << ", " << y << ")";
            }
        }
        // The side columns need only the cell's own 24 rows, since the corners are already
        // checked.
        for (int y = c.y; y < c.y + 24; ++y) {
            for (const int x : {c.x - 1, c.x + 12}) {
                EXPECT_EQ(dial.getPixel(x, y), face) << "label at (" << c.x << ", " << c.y << "): (" << x << ", " << y << ")";
            }
        }
    }
}

}  // namespace
