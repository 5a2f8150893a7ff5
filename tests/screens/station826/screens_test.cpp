/*
 * Scripts the station826 GUIs pass by pass and checks what they leave behind: pixels in canvas
 * snapshots, shared readings and settings, recorded tones and the return value. A test builds a
 * Harness, then assigns the globals, then queues ticks, keys, snapshots and the stop for numbered
 * passes, and only then calls run; snapshots are read afterwards. The screens take their input
 * from the shared globals, so those must be in place before the run starts. The geometry and
 * movement helpers are also called directly, with no run, where exact thresholds matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "lcd/pid_controller.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_random.h"
#include "screens/common/temperature_ring.h"
#include "screens/station826/dual_screen.h"
#include "screens/station826/power_screen.h"
#include "screens/station826/screen_saver.h"
#include "screens/station826/single_iron_parts.h"
#include "screens/station826/station826_program.h"
#include "screens/station826/status_screen.h"
#include "screens/station826/temp_screen.h"
#include "tests/screens/station826/station826_fixture.h"

namespace {

using namespace station826;
using station826_testing::CountColour;
using station826_testing::Harness;
using station826_testing::Panel;
using testing_support::kSecondTick;
using testing_support::kTick200ms;
using testing_support::kTick500ms;

// Each screen's entry and a few passes of every tick, then the run drops.
void RunEveryTick(Harness& h, int screen) {
    // Passes 1 and 2 carry all three ticks, so the periodic drawing is done once after entry and
    // once again over its own result. Pass 3 has no scripted tick, and pass 4 ends the run.
    h.at(1).ticks(kTick200ms | kTick500ms | kSecondTick);
    h.at(2).ticks(kTick200ms | kTick500ms | kSecondTick);
    h.at(4).stopRun();
    EXPECT_EQ(h.run(g_Station826Screens[screen]), 0) << "screen " << screen;
    EXPECT_FALSE(h.watchdogTripped()) << "screen " << screen;
}

// With both limits at 200 the span max - min is 0, which is what a temperature is divided by to
// place it on a scale. The screens must still finish and keep the watchdog from tripping.
TEST(Station826ScreensTest, EveryScreenRunsWithLimitsWithoutASpan) {
    for (int screen = 0; screen < static_cast<int>(kStation826ScreenCount); ++screen) {
        Harness h;
        g_MaxTemp = 200;
        g_MinTemp = 200;
        g_SetTemp = 200;
        g_SleepTemp = 200;
        RunEveryTick(h, screen);
    }
}

// Here the values are 0 as well as the span, so a share of the set temperature or a rounding to
// the temperature step has a zero divisor too.
TEST(Station826ScreensTest, EveryScreenRunsFromAllZeros) {
    for (int screen = 0; screen < static_cast<int>(kStation826ScreenCount); ++screen) {
        Harness h;
        g_Readings.reset();
        g_MaxTemp = 0;
        g_MinTemp = 0;
        g_SetTemp = 0;
        g_IronSetTemp = 0;
        g_TempStep = 0;
        g_SleepTemp = 0;
        g_LcdBrightness = 0;
        RunEveryTick(h, screen);
    }
}

// Red in the first iron's ring above its middle: the steps past the first quarter lit.
int UpperRingRed(const platform::Canvas& panel) {
    return station826_testing::CountMatching(panel, 10, 20, 140, 40, station826_testing::IsShadeOfRed);
}

// Returns a pixel count, not a number of steps. The tick comes in pass 1 and the snapshot in pass
// 2, so the picture holds what that tick drew.
int RingRedAt(std::uint16_t temp) {
    Harness h;
    g_IronTemp = temp;
    g_IronState = 3;
    h.at(1).ticks(kTick200ms);
    h.at(2).snapshot().stopRun();
    h.run(Station826StatusScreen);
    return UpperRingRed(h.snapshots()[0]);
}

TEST(Station826StatusScreenTest, RingLightsFromItsFirstStepToAllAtTheMaximum) {
    EXPECT_EQ(RingRedAt(100), 0);  // the minimum: step 0 only, at the lower left
    // A reading below the minimum must count as the minimum; an unsigned temp - min would wrap to
    // a huge level and light the ring.
    EXPECT_EQ(RingRedAt(40), 0);
    EXPECT_GT(RingRedAt(450), 0);
}

TEST(Station826StatusScreenTest, State8ShowsTheDashesAndNoName) {
    Harness h;
    g_IronState = 8;
    h.at(1).snapshot().stopRun();
    h.run(Station826StatusScreen);
    const platform::Canvas& panel = h.snapshots()[0];
    // The whole 80 by 16 box must be this one colour, 1280 pixels, so a single leftover pixel of a
    // state name fails the test.
    EXPECT_EQ(CountColour(panel, 118, 222, 80, 16, Panel(0x7BEF)), 80 * 16);
    EXPECT_GT(station826_testing::CountMatching(panel, 60, 90, 40, 36, station826_testing::IsYellowish), 0);
}

// One state name with its seconds. nameLeft is the x where the name's search starts: 118 for iron
// 0, 240 for iron 1.
struct SecondsCase {
    std::uint8_t language;
    int iron;
    std::uint32_t state;  // 2 Sleep, 4 Stand
    int nameLeft;
};

// The last column in [left, left + width) of rows 222..237 that holds the colour, or -1;
// `fromRight` false gives the first one.
int EdgeColumn(const platform::Canvas& panel, int left, int width, std::uint16_t colour, bool fromRight) {
    for (int i = 0; i < width; ++i) {
        // From the right with left 118 and width 64 the scan starts at x 181 and walks down to
        // 118; from the left it runs the other way.
        const int x = fromRight ? left + width - 1 - i : left + i;
        if (CountColour(panel, x, 222, 1, 16, Panel(colour)) > 0) return x;
    }
    return -1;
}

// The Stand and Sleep seconds keep clear of the state name before them, wide glyphs or not.
TEST(Station826StatusScreenTest, SecondsKeepAGapAfterTheStateName) {
    const SecondsCase cases[] = {{1, 0, 4, 118}, {1, 1, 4, 240}, {1, 1, 2, 240}, {0, 1, 2, 240}, {0, 0, 2, 118}};
    for (const SecondsCase& c : cases) {
        Harness h;
        g_Language = c.language;
        (c.iron == 0 ? g_IronState : g_Iron2State) = c.state;
        // All four counters get the same value, so whichever one the iron and state select, the
        // text has the same width.
        g_IronStandSeconds = 42;
        g_IronSleepSeconds = 42;
        g_Iron2StandSeconds = 42;
        g_Iron2SleepSeconds = 42;
        h.at(1).ticks(kSecondTick);
        h.at(2).snapshot().stopRun();
        h.run(Station826StatusScreen);
        const platform::Canvas& panel = h.snapshots()[0];
        // The name is searched from its right end and the seconds from the left, each by its own
        // colour. The seconds' search runs on to the panel's right edge, so a text that starts too
        // early is found as well.
        const int nameEnd = EdgeColumn(panel, c.nameLeft, 64, 0xFFE0, true);
        const int secondsStart = EdgeColumn(panel, c.nameLeft, 320 - c.nameLeft, 0x47E0, false);
        ASSERT_GE(nameEnd, 0);
        ASSERT_GT(secondsStart, 0);
        // A difference of 5 means at least four empty columns: a name ending at x 165 allows
        // seconds from x 170, with 166 to 169 free.
        EXPECT_GE(secondsStart - nameEnd, 5) << "language " << int{c.language} << ", iron " << c.iron << ", state "
                                             << c.state;
    }
}

struct PresetCase {
    std::int32_t (*screen)();
    std::size_t beeps;
};

// Index 3 is the last preset, so F3 must neither wrap to the first nor move the set temperature.
// The save delay stays 0 because nothing changed that would need storing.
TEST(Station826StatusScreenTest, TheLastPresetStaysAndOnlyTheFirstLayoutBeeps) {
    for (const PresetCase& c : {PresetCase{Station826StatusScreen, 1}, PresetCase{Station826StatusScreenB, 0}}) {
        Harness h;
        g_PresetMode = 1;
        g_PresetIndex = 3;
        g_SetTemp = 350;
        h.at(1).key(KEY_F3);
        h.at(2).stopRun();
        h.run(c.screen);
        EXPECT_EQ(g_PresetIndex, 3);
        EXPECT_EQ(g_SetTemp, 350);
        EXPECT_EQ(h.tone().tones().size(), c.beeps);
        EXPECT_EQ(g_SaveDelay, 0);
    }
}

TEST(Station826StatusScreenTest, PresetKeysRecallAndTheFirstLayoutLoadsTheSaveDelay) {
    Harness h;
    g_PresetMode = 1;
    // One F3 leaves the first iron at index 1, and two F5 events leave the second at 2, so a held
    // key counts as a press. No end of the list is reached, hence no tone.
    h.at(1).keys({KEY_F3, KEY_F5_HOLD, KEY_F5});
    h.at(4).stopRun();
    h.run(Station826StatusScreen);
    EXPECT_EQ(g_PresetIndex, 1);
    EXPECT_EQ(g_SetTemp, 250);
    EXPECT_EQ(g_PresetIndex2, 2);
    EXPECT_EQ(g_IronSetTemp, 300);
    EXPECT_EQ(g_SaveDelay, 20);
    EXPECT_TRUE(h.tone().tones().empty());
}

// The lit share is the iron temperature over the set temperature, so a set temperature of 0 has no
// quotient; the bar must then count as full.
TEST(Station826TempScreenTest, HeatBarWithoutASetTemperatureLightsWhole) {
    Harness h;
    g_SetTemp = 0;
    g_MinTemp = 0;
    g_IronTemp = 300;
    h.at(1).ticks(kTick200ms);
    h.at(2).snapshot().stopRun();
    h.run(Station826TempScreen);
    // The right bar's top row (x 176..283, y 117) lit in the brightest red.
    EXPECT_EQ(h.snapshots()[0].getPixel(200, 117), Panel(static_cast<std::uint16_t>((200 >> 3) << 11)));
}

// 600 degrees cover 168 rows, and rows grow downwards: 300 gives 196 - 300 * 168 / 600 = 112.
TEST(Station826DualScreenTest, CurvesSpanTheGrid) {
    EXPECT_EQ(CurveRow(600), 28);
    EXPECT_EQ(CurveRow(0), 196);
    EXPECT_EQ(CurveRow(300), 112);
}

// The snapshot is taken in pass 1 with no tick scripted, so it shows the entry draw. It is
// returned by value because the Harness that holds it ends with this function.
platform::Canvas PowerScreenWith(std::uint16_t pwm, std::uint16_t setTemp) {
    Harness h;
    g_PidOutput = pwm;
    g_SetTemp = setTemp;
    g_IronState = 3;
    h.at(1).snapshot().stopRun();
    h.run(Station826PowerScreen);
    return h.snapshots()[0];
}

TEST(Station826PowerScreenTest, PwmBarFillsToItsEndAt91) {
    const platform::Canvas panel = PowerScreenWith(91, 300);
    EXPECT_EQ(panel.getPixel(50, 142), Panel(0x4800));
    EXPECT_EQ(panel.getPixel(120, 145), Panel(0x5000));
    // At 91 no rest may remain, so neither of these two greys may appear anywhere in the bar's
    // rows 142 to 145.
    EXPECT_EQ(CountColour(panel, 36, 142, 120, 4, Panel(0x2124)) + CountColour(panel, 36, 142, 120, 4, Panel(0x528A)), 0);
}

// The first draw at 0 shows the grey rest as a later fall to 0 does.
TEST(Station826PowerScreenTest, PwmBarAt0IsAStubAndTheRestGrey) {
    const platform::Canvas stub = PowerScreenWith(0, 300);
    EXPECT_EQ(stub.getPixel(38, 142), Panel(0x4800));
    EXPECT_EQ(stub.getPixel(70, 142), Panel(0x2124));
    EXPECT_EQ(stub.getPixel(134, 145), Panel(0x2945));
    const platform::Canvas low = PowerScreenWith(10, 300);
    EXPECT_EQ(low.getPixel(75, 142), Panel(0x2124));
    EXPECT_EQ(low.getPixel(165, 142), 0u);
}

// Whatever the power, the grey rest of the bar stops where a full bar ends (x 134), short
// of the percentage from x 154.
TEST(Station826PowerScreenTest, PwmBarRestNeverReachesTheText) {
    // The two areas overlap, so a grey pixel may be counted twice; that does no harm, as the sum
    // has to be 0. The second area is the text's full box, taller than the bar.
    for (const std::uint16_t pwm : {10, 45, 69, 91, 100}) {
        const platform::Canvas panel = PowerScreenWith(pwm, 300);
        int grey = 0;
        for (const std::uint16_t colour : {0x2124, 0x528A, 0x4A69, 0x2945}) {
            grey += CountColour(panel, 135, 142, 60, 4, Panel(colour));
            grey += CountColour(panel, 154, 136, 32, 16, Panel(colour));
        }
        EXPECT_EQ(grey, 0) << "power " << pwm;
        // Below 69 the rest must also reach its last column, so a bar that simply stops too early
        // fails as well.
        if (pwm < 69) {
            EXPECT_EQ(panel.getPixel(134, 143), Panel(0x528A)) << "power " << pwm;
        }
        EXPECT_NE(panel.getPixel(135, 142), Panel(0x4800)) << "power " << pwm;  // nor does the red
    }
}

// The limit labels' grey in their boxes.
int LabelInk(const platform::Canvas& panel, int x) { return CountColour(panel, x, 174, 32, 16, Panel(0xC618)); }

// The fixture's limits are 100 and 450, so these two set temperatures put the marker at the
// track's ends. Each picture also checks that the opposite label is still there.
TEST(Station826PowerScreenTest, TheMarkerHidesTheLimitLabelItReaches) {
    const platform::Canvas atMin = PowerScreenWith(0, 100);
    EXPECT_EQ(LabelInk(atMin, 2), 0);
    EXPECT_GT(LabelInk(atMin, 286), 0);
    const platform::Canvas atMax = PowerScreenWith(0, 450);
    EXPECT_GT(LabelInk(atMax, 2), 0);
    EXPECT_EQ(LabelInk(atMax, 286), 0);
}

TEST(Station826SaverTest, AMoveStraightUpTakesOnePixelAStep) {
    // The step count is the longer of the two distances, here 60 rows against 0 columns, so stepY
    // is -60 / 60. A slope per column would divide by 0. A move to the same point has no steps at
    // all and gives no value.
    const auto move = PlanSaverMove(30, 100, 30, 40);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->steps, 60);
    EXPECT_EQ(move->stepX, 0.0f);
    EXPECT_EQ(move->stepY, -1.0f);
    EXPECT_FALSE(PlanSaverMove(30, 30, 30, 30).has_value());
}

TEST(Station826SaverTest, AShallowMoveStaysOnThePanelAndReachesItsTarget) {
    const auto move = PlanSaverMove(0, 100, 150, 90);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->steps, 150);
    float x = 0;
    float y = 100;
    for (int step = 0; step < move->steps; ++step) {
        x += move->stepX;
        y += move->stepY;
        // stepY is -10 / 150, which a float can't hold exactly, so the sum may end just under 90
        // and truncate to 89. x adds exactly 1 a step and may be compared exactly.
        ASSERT_GE(static_cast<int>(y), 89) << "step " << step;
        ASSERT_LE(static_cast<int>(y), 100) << "step " << step;
    }
    EXPECT_EQ(static_cast<int>(x), 150);
    EXPECT_NEAR(y, 90.0f, 0.01f);
}

TEST(Station826SaverTest, RunsUntilF1WithTheBoxOnThePanel) {
    Harness h;
    // A fixed seed makes the box take the same path in each run of the test.
    ScreenRandom().seed(1);
    for (int pass = 1; pass <= 40; ++pass) h.at(pass).ticks(kTick200ms);
    // No stop is scripted: the held F1 has to end the run by itself, and in the very pass it
    // arrives.
    h.at(41).key(KEY_F1_HOLD);
    EXPECT_EQ(h.run(Station826ScreenSaver), 0);
    EXPECT_EQ(h.passes(), 41);
    const SaverBox box = SaverBoxPosition();
    EXPECT_GE(box.x, 0);
    EXPECT_LE(box.x + 160, 320);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + 35, 240);
}

// Each slider hides a limit's label from where its marker reaches it: the minimum's below
// position 33 of 234, the maximum's past 196. With the limits 234 apart a degree is a position.
TEST(Station826SliderTest, TheLimitLabelsHideWhereTheMarkerReachesThem) {
    const struct {
        const char* name;
        SCREEN_FUNC screen;
        int minLabelX;
        int maxLabelX;
        int labelY;
    } sliders[] = {{"temperature", Station826TempScreen, 17, 270, 188}, {"power", Station826PowerScreen, 2, 286, 174}};
    // Set temperature minus 100 is the position: 132 is 32 and hides the minimum, 133 is 33 and
    // shows it; 296 is 196 and still shows the maximum, 297 is 197 and hides it.
    const struct {
        std::uint16_t setTemp;
        bool minShown;
        bool maxShown;
    } cases[] = {{132, false, true}, {133, true, true}, {134, true, true},
                 {295, true, true},  {296, true, true}, {297, true, false}};
    for (const auto& slider : sliders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << slider.name << " at " << c.setTemp);
            Harness h;
            g_MinTemp = 100;
            g_MaxTemp = 334;
            g_SetTemp = c.setTemp;
            g_IronState = 3;
            h.at(1).snapshot().stopRun();
            h.run(slider.screen);
            const platform::Canvas& panel = h.snapshots()[0];
            EXPECT_EQ(CountColour(panel, slider.minLabelX, slider.labelY, 32, 16, Panel(0xC618)) > 0, c.minShown);
            EXPECT_EQ(CountColour(panel, slider.maxLabelX, slider.labelY, 32, 16, Panel(0xC618)) > 0, c.maxShown);
        }
    }
}

// A ring step is lit from the level that reaches it: with limits 400 apart, ten degrees a step.
TEST(Station826StatusScreenTest, RingStepsLightAtTheLevelThatReachesThem) {
    // Level 0 already lights one step. 59 is (59 - 50) / 10 = 0 whole steps, so 1 lit; 60 makes it
    // 2; 450 gives 40 and so 41. Readings outside the limits, 49 and 451, count as the limit.
    const struct {
        int temp;
        int lit;
    } cases[] = {{49, 1}, {50, 1}, {59, 1}, {60, 2}, {61, 2}, {449, 40}, {450, 41}, {451, 41}};
    for (const auto& c : cases) {
        std::uint8_t drawn[kTemperatureRingSteps];
        // 0xFF is neither 0 nor 1, so no step starts out recorded as lit or dark and the count
        // covers the whole ring.
        std::fill(std::begin(drawn), std::end(drawn), std::uint8_t{0xFF});
        int lit = 0;
        UpdateTemperatureRing(drawn, TemperatureRingLevel(c.temp, 50, 450), [&](int, bool on) { lit += on ? 1 : 0; });
        EXPECT_EQ(lit, c.lit) << c.temp;
    }
}

// The heat bar lights n + 1 of its 38 rows, n = 38 a / b, and all of them from n = 37 on.
TEST(Station826TempScreenTest, HeatBarRowsLightFromTheirShare) {
    // 38 * 9 / 380 rounds down to 0 and lights one row, 10 gives 1 and lights two, and 370 gives
    // 37 and lights all 38. 381 is above the full value and must not go past the last row.
    const struct {
        unsigned a;
        int litRows;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {359, 36}, {360, 37}, {369, 37}, {370, 38}, {380, 38}, {381, 38}};
    for (const auto& c : cases) {
        Harness h;
        Station826DrawHeatBar(HeatBarSide::kRight, c.a, 380);
        int lit = 0;
        // Column 232 runs through the right bar, and a row counts as lit when its pixel there
        // isn't black.
        for (int row = 0; row < 38; ++row) lit += h.canvas().getPixel(232, 117 + row) != 0 ? 1 : 0;
        EXPECT_EQ(lit, c.litRows) << c.a;
    }
}

}  // namespace
