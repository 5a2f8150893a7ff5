#include <gtest/gtest.h>

#include <functional>

#include "lcd/colour.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/drell/digital_screen.h"
#include "screens/drell/meas_readouts.h"
#include "tests/screens/drell/drell_fixture.h"

namespace {

using drell_test::Harness;
using drell_test::SameRegion;
using drell_test::ShowsInk;

// The Digital screen's panel after its first readout pass with these readings.
platform::Canvas FirstReadouts(const std::function<void()>& readings) {
    Harness h;
    readings();
    h.at(1).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    return h.snapshots().at(0);
}

platform::Canvas WithVoltage(std::uint16_t millivolts) {
    return FirstReadouts([=] { g_MeasVoltage = millivolts; });
}

TEST(DrellReadouts, AVoltageWithin20MillivoltsShowsTheSetPoint) {
    const platform::Canvas set = WithVoltage(12000);
    EXPECT_TRUE(SameRegion(WithVoltage(12020), set, 464, 48, 280, 59));
    EXPECT_TRUE(SameRegion(WithVoltage(11980), set, 464, 48, 280, 59));
    EXPECT_FALSE(SameRegion(WithVoltage(12021), set, 464, 48, 280, 59));
    EXPECT_FALSE(SameRegion(WithVoltage(11979), set, 464, 48, 280, 59));
}

TEST(DrellReadouts, OnlyTheSnappingScreensTakeACurrentWithin1MicroampAsTheSetPoint) {
    struct Case {
        std::uint32_t measured;
        std::uint16_t set;
        bool snap;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {6000000, 6000, true, 6000000}, {5999999, 6000, true, 6000000}, {6000001, 6000, true, 6000000},
        {6000002, 6000, true, 6000002}, {5999998, 6000, true, 5999998}, {5999999, 6000, false, 5999999},
        // 6000000 and 36224 agree in their low 16 bits: still far apart.
        {36224, 6000, true, 36224},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrellShownCurrent(c.measured, c.set, c.snap), c.shown) << c.measured;
    }
}

TEST(DrellReadouts, TheCurrentTakesTheUnitsPlaceAndTheLowCurrentColour) {
    struct Case {
        std::uint8_t mode;
        int valueX;
        COLORREF colour;
    };
    for (const Case& c : {Case{1, 542, 0x00FF00}, Case{0, 458, 0x00FFFF}}) {
        SCOPED_TRACE(int{c.mode});
        const platform::Canvas panel = FirstReadouts([&] {
            g_MeasCurrent = 850;
            g_DrellCurrentMode = c.mode;
        });
        const COLORREF ink = ColorrefAt565Precision(c.colour);
        EXPECT_FALSE(ShowsInk(panel, 404, 148, c.valueX - 404, 59, ink));
        EXPECT_TRUE(ShowsInk(panel, c.valueX, 148, 60, 59, ink));
        EXPECT_TRUE(ShowsInk(panel, 714, 148, 30, 24, 0x00FFFF));
    }
}

TEST(DrellReadouts, PowerComesFromWholeMilliamps) {
    FirstReadouts([] {
        g_MeasVoltage = 12000;
        g_MeasCurrent = 500999;
    });
    EXPECT_EQ(g_MeasPower, 6000u);
    EXPECT_EQ(DrellPower(30000, 0xFFFFFFFFu), 128849010u);
}

TEST(DrellReadouts, PortCurrentsShowAboveTheirThresholds) {
    struct Case {
        const char* what;
        std::uint16_t qc;
        std::uint16_t pd1;
        bool qcShown;
        bool pd1Shown;
    };
    const Case cases[] = {
        {"10 mA QC and idle PD1", 10, 0, false, false},
        {"11 mA QC and 1 mA PD1", 11, 1, true, true},
    };
    const COLORREF ink = ColorrefAt565Precision(0x00FF00);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Canvas panel = FirstReadouts([&] {
            g_QcVoltage = 5000;
            g_QcCurrent = c.qc;
            g_Pd1Voltage = 9000;
            g_Pd1Current = c.pd1;
        });
        EXPECT_EQ(ShowsInk(panel, 86, 376, 68, 16, ink), c.qcShown);
        EXPECT_EQ(ShowsInk(panel, 316, 376, 68, 16, ink), c.pd1Shown);
        EXPECT_EQ(g_PortActive[0], c.qc > 10 ? 1 : 0);
        EXPECT_EQ(g_PortActive[1], 0);
    }
}

// The display cache is filled with 0xFF on entry, which is also what a faulty device sends.
TEST(DrellReadouts, EveryReadingIsDrawnOnTheFirstPassWhateverItsValue) {
    const platform::Canvas panel = FirstReadouts([] {
        g_MeasVoltage = 0xFFFF;
        g_MeasCurrent = 0xFFFFFFFF;
        g_QcVoltage = 0xFFFF;
        g_Pd1Current = 0xFFFF;
    });
    EXPECT_TRUE(ShowsInk(panel, 464, 48, 258, 59, 0x00FFFF)) << "main voltage";
    EXPECT_TRUE(ShowsInk(panel, 404, 148, 318, 59, 0x00FFFF)) << "main current";
    EXPECT_TRUE(ShowsInk(panel, 86, 348, 68, 16, 0xFFFFFF)) << "QC voltage";
    EXPECT_TRUE(ShowsInk(panel, 316, 376, 68, 16, ColorrefAt565Precision(0x00FF00))) << "PD1 current";
    g_QcVoltage = 0;
    g_Pd1Current = 0;
}

TEST(DrellReadouts, ATesterOverloadReplacesTheValueAndTheValueReplacesItWithoutLeftovers) {
    Harness h;
    g_TesterFunction = 2;
    g_TesterValue = 3000;
    h.at(1).ticks(testing_support::kTick200ms);
    h.at(2).snapshot().then([] { g_TesterValue = 650; }).ticks(testing_support::kTick200ms);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    const platform::Canvas& overload = h.snapshots().at(0);
    const platform::Canvas& value = h.snapshots().at(1);
    EXPECT_TRUE(ShowsInk(overload, 658, 360, 80, 29, 0xFFFFFF));
    EXPECT_FALSE(ShowsInk(overload, 742, 368, 24, 24, 0x000000));
    EXPECT_TRUE(ShowsInk(value, 742, 368, 24, 24, 0x000000));
    Harness again;
    g_TesterFunction = 2;
    g_TesterValue = 650;
    again.at(1).ticks(testing_support::kTick200ms);
    again.at(2).snapshot().stopRun();
    EXPECT_EQ(again.run(DrellDigitalScreen), 0);
    EXPECT_TRUE(SameRegion(again.snapshots().at(0), value, 642, 360, 130, 40));
}

}  // namespace
