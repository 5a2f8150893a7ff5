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

TEST(DrellEnergyRows, CountersShowWholeHoursWithoutACapAndOverflowAsH) {
    EXPECT_STREQ(DrellRunTimeText(360000).text, "100:00:00");
    EXPECT_STREQ(DrellRunTimeText(3725).text, " 1:02:05");
    EXPECT_STREQ(DrellPerHourText(359996400, "mAH").text, "99999mAH");
    EXPECT_STREQ(DrellPerHourText(360000000, "mAH").text, "HHHHHH");
    EXPECT_STREQ(DrellPerHourText(0xFFFFFFFFu, "mWH").text, "HHHHHH");
    EXPECT_STREQ(DrellPerHourText(7200, "mWH").text, "   2mWH");
}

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
    const platform::Canvas overflow = ChargeAfter(359996400, 360000000);
    EXPECT_TRUE(SameRegion(overflow, ChargeAfter(360000000, 360000000), 472, 224, 160, 29));
    const platform::Canvas reset = ChargeAfter(359996400, 0);
    EXPECT_TRUE(SameRegion(reset, ChargeAfter(0, 0), 472, 224, 160, 29));
    g_QcCharge = 0;
}

TEST(DrellWattMeterScreen, TheWidestEnergyStandsWholeOnThePanel) {
    const char* widest = "99999mWH";
    // The strong ink of the text's yellow digits, on the QC row's colour.
    auto inkIn = [](const platform::Canvas& canvas, int x, int y) {
        int n = 0;
        for (int row = y; row < y + 29; ++row) {
            for (int col = x; col < 800; ++col) n += (canvas.getPixel(col, row) >> 8 & 0xFF) >= 0xC0;
        }
        return n;
    };
    Harness alone;
    Gfx20x29DigitsRgb(0, 0, widest, 0xFFFF00, 0x806060);
    const int whole = inkIn(alone.canvas(), 0, 0);
    ASSERT_GT(whole, 0);

    Harness h;
    g_QcEnergy = 359996400;
    h.at(1).ticks(kSecondTick);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWattMeterScreen), 0);
    EXPECT_STREQ(DrellPerHourText(g_QcEnergy, "mWH").text, widest);
    EXPECT_EQ(inkIn(h.snapshots().at(0), 620, 224), whole);
    g_QcEnergy = 0;
}

TEST(DrellWattMeterScreen, APortVoltageIsDrawnAgainForOneMillivolt) {
    Harness h;
    g_QcVoltage = 5000;
    h.at(1).ticks(kTick500ms);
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
    g_SetCurrent = 1000;
    g_MeasCurrent = 1000001;
    h.at(1).ticks(kTick500ms);
    h.at(2).snapshot().then([] { g_MeasCurrent = 1000000; }).ticks(kTick500ms);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellWattMeterScreen), 0);
    EXPECT_TRUE(SameRegion(h.snapshots().at(0), h.snapshots().at(1), 616, 68, 156, 38));
}

}  // namespace
