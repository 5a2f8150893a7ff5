/*
 * Checks the counter texts directly, then runs the wattmeter screen on a harness and inspects its
 * pictures. A run is scripted beforehand: each numbered pass delivers ticks or a key, changes a
 * global, takes a snapshot or stops the loop. Texts are compared by counting their bright pixels
 * or by matching a region against a reference picture. The counters are globals, so the tests that
 * set them put them back to 0 at the end.
 */
#include <gtest/gtest.h>

#include "gfx/digit_fonts_rgb.h"
#include "lcd/colour.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/screen_control.h"
#include "screens/common/key_codes.h"
#include "screens/drell/energy_rows.h"
#include "screens/drell/wattmeter_screen.h"
#include "tests/screens/drell/drell_fixture.h"

namespace {

using drell_test::Harness;
using drell_test::SameRegion;
using testing_support::kSecondTick;
using testing_support::kTick100ms;
using testing_support::kTick500ms;

// Each counter's text at the edges where it grows a character and where it stops fitting its
// field: the run time runs on past 999 hours and is never shown as less than a moment before.
TEST(DrellEnergyRows, CountersShowWholeHoursUntilTheirTextOutgrowsItsField) {
    // The same value serves as seconds for the run time and as a raw counter for the charge, where
    // 3600 make one shown unit.
    struct Case {
        std::uint32_t value;
        const char* runTime;
        const char* charge;
    };
    // The charge is cut, not rounded: 359999999 / 3600 is just under 100000 and still shows
    // 99999mAH. The run time turns to HHHHHH at 36000000 seconds, which is 10000 hours, and the
    // charge only at 360000000.
    const Case cases[] = {
        {3725, " 1:02:05", "   1mAH"},
        {359999, "99:59:59", "  99mAH"},
        {360000, "100:00:00", " 100mAH"},
        {3599999, "999:59:59", " 999mAH"},
        {3600000, "1000:00:00", "1000mAH"},
        {3600001, "1000:00:01", "1000mAH"},
        {35999999, "9999:59:59", "9999mAH"},
        {36000000, "HHHHHH", "10000mAH"},
        {359996400, "HHHHHH", "99999mAH"},
        {359999999, "HHHHHH", "99999mAH"},
        {360000000, "HHHHHH", "HHHHHH"},
        {0xFFFFFFFFu, "HHHHHH", "HHHHHH"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(DrellRunTimeText(c.value).data(), c.runTime) << c.value;
        EXPECT_STREQ(DrellPerHourText(c.value, "mAH").data(), c.charge) << c.value;
    }
    EXPECT_STREQ(DrellPerHourText(7200, "mWH").data(), "   2mWH");
}

// The strong ink of the counters' yellow digits in a part of the QC row.
int CounterInkIn(const platform::Canvas& canvas, int x, int width, int y) {
    int n = 0;
    for (int row = y; row < y + 29; ++row) {
        // Looks at the green byte, which is 0xFF in the ink colour 0xFFFF00 and only 0x60 in the
        // second colour 0x806060, so blended edge pixels count only when they are close to full
        // ink.
        for (int col = x; col < x + width; ++col) n += (canvas.getPixel(col, row) >> 8 & 0xFF) >= 0xC0;
    }
    return n;
}

// Draws the text by itself on a fresh canvas and counts over the full width. This is the ink of an
// uncut text, and a field that clips or covers a digit comes out lower.
int InkOfText(const char* text) {
    drell_test::Harness alone;
    Gfx20x29DigitsRgb(0, 0, text, 0xFFFF00, 0x806060);
    return CounterInkIn(alone.canvas(), 0, 800, 0);
}

TEST(DrellWattMeterScreen, TheLongestRunTimeEndsBeforeTheChargeField) {
    Harness h;
    g_QcSeconds = 35999999;
    h.at(1).ticks(kSecondTick);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWattMeterScreen), 0);
    const int whole = InkOfText("9999:59:59");
    // Without this, a text that drew nothing would make the reference 0 and let an empty field
    // pass.
    ASSERT_GT(whole, 0);
    // The window ends at x 472, where the charge field begins, so an equal count means no digit of
    // the run time was lost to its neighbour.
    EXPECT_EQ(CounterInkIn(h.snapshots().at(0), 282, 472 - 282, 224), whole);
    g_QcSeconds = 0;
}

// Shows one charge for a counter tick, then another, and returns the panel after the second. With
// both arguments equal it gives the reference for a panel that never held a longer text.
platform::Canvas ChargeAfter(std::uint32_t first, std::uint32_t then) {
    Harness h;
    g_QcCharge = first;
    h.at(1).ticks(kSecondTick);
    h.at(2).then([=] { g_QcCharge = then; }).ticks(kSecondTick);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWattMeterScreen), 0);
    return h.snapshots().at(0);
}

TEST(DrellWattMeterScreen, AShorterCounterTextLeavesNothingOfTheLongerOne) {
    // 359996400 draws the eight characters of 99999mAH and 360000000 the six of HHHHHH, so
    // leftovers of the longer text would show in the comparison.
    const platform::Canvas overflow = ChargeAfter(359996400, 360000000);
    EXPECT_TRUE(SameRegion(overflow, ChargeAfter(360000000, 360000000), 472, 224, 160, 29));
    const platform::Canvas reset = ChargeAfter(359996400, 0);
    EXPECT_TRUE(SameRegion(reset, ChargeAfter(0, 0), 472, 224, 160, 29));
    g_QcCharge = 0;
}

TEST(DrellWattMeterScreen, TheWidestEnergyStandsWholeOnThePanel) {
    const char* widest = "99999mWH";
    const int whole = InkOfText(widest);
    ASSERT_GT(whole, 0);

    Harness h;
    g_QcEnergy = 359996400;
    h.at(1).ticks(kSecondTick);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWattMeterScreen), 0);
    // Ties the counter value to the reference string, so the ink counts below compare the same
    // text.
    EXPECT_STREQ(DrellPerHourText(g_QcEnergy, "mWH").data(), widest);
    EXPECT_EQ(CounterInkIn(h.snapshots().at(0), 620, 800 - 620, 224), whole);
    g_QcEnergy = 0;
}

TEST(DrellWattMeterScreen, APortVoltageIsDrawnAgainForOneMillivolt) {
    Harness h;
    g_QcVoltage = 5000;
    h.at(1).ticks(kTick500ms);
    // The snapshot comes before the change, so the two pictures hold 5000 and 5001 millivolts and
    // differ only if the last digit counts as a change.
    h.at(2).snapshot().then([] { g_QcVoltage = 5001; }).ticks(kTick500ms);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWattMeterScreen), 0);
    EXPECT_FALSE(SameRegion(h.snapshots().at(0), h.snapshots().at(1), 312, 194, 120, 23));
}

// The key is lit for five 100 ms ticks, as on the other screens, and then goes out.
TEST(DrellWattMeterScreen, TheResetKeysKeepTheCountersAndLightTheirKeyAWhile) {
    Harness h;
    g_QcCharge = 7200;
    g_QcSeconds = 60;
    h.at(1).key(KEY_F3);
    // Passes 2 to 6 deliver the five ticks one at a time. The pictures of passes 2 and 6 must
    // still show the lit colour, and pass 7 the unlit one.
    for (int pass = 2; pass <= 6; ++pass) h.at(pass).ticks(kTick100ms);
    h.at(2).snapshot();
    h.at(6).snapshot();
    h.at(7).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWattMeterScreen), 0);
    EXPECT_EQ(h.snapshots().at(0).getPixel(460, 438 + 21), ColorrefAt565Precision(0x67C03F));
    EXPECT_EQ(h.snapshots().at(1).getPixel(460, 438 + 21), ColorrefAt565Precision(0x67C03F));
    EXPECT_EQ(h.snapshots().at(2).getPixel(460, 438 + 21), ColorrefAt565Precision(0xC0673F));
    EXPECT_EQ(g_QcCharge, 7200u);
    EXPECT_EQ(g_QcSeconds, 60u);
    g_QcCharge = 0;
    g_QcSeconds = 0;
}

TEST(DrellWattMeterScreen, TheMainReadoutsSnapToTheSetCurrent) {
    Harness h;
    // The measured current is a thousand times finer than the set current, so 1000 matches
    // 1000000. A reading of 1000001 is one unit off and must draw the same picture as the exact
    // match.
    g_SetCurrent = 1000;
    g_MeasCurrent = 1000001;
    h.at(1).ticks(kTick500ms);
    h.at(2).snapshot().then([] { g_MeasCurrent = 1000000; }).ticks(kTick500ms);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWattMeterScreen), 0);
    EXPECT_TRUE(SameRegion(h.snapshots().at(0), h.snapshots().at(1), 616, 68, 156, 38));
}

}  // namespace
