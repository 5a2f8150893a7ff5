/*
 * Checks how the readouts turn shared readings and set points into pixels: snapping to the set
 * point, display thresholds, colours, and clean redraws when a value changes. Most checks go
 * through FirstReadouts, which runs the Digital screen for a single pass and returns its panel;
 * others call the calculation or drawing function directly. Readings are global, so they are
 * written after the Harness is built and before the screen runs. Redraw tests compare a panel that
 * changed while running with one that had the final values from the start.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lcd/colour.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/drell/digital_screen.h"
#include "screens/drell/digital_layout.h"
#include "screens/drell/meas_readouts.h"
#include "screens/drell/needle_meter_screen.h"
#include "screens/drell/needle_wave_screen.h"
#include "screens/drell/wattmeter_screen.h"
#include "screens/drell/wave_osc_screen.h"
#include "screens/drell/set_field_places.h"
#include "tests/screens/drell/drell_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using drell_test::Harness;
using drell_test::SameRegion;
using drell_test::ShowsInk;

// The Digital screen's panel after its first readout pass with these readings.
platform::Canvas FirstReadouts(const std::function<void()>& readings) {
    // The Harness comes first and the readings second, so that its setup cannot replace them. No
    // tick is queued: what the panel shows comes from the entry draw and the first pass alone.
    Harness h;
    readings();
    h.at(1).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    return h.snapshots().at(0);
}

platform::Canvas WithVoltage(std::uint16_t millivolts) {
    return FirstReadouts([=] { g_MeasVoltage = millivolts; });
}

// Relies on a set point of 12000 mV. Both ends of the window count as inside: 11980 and 12020 draw
// the same pixels as 12000, while 11979 and 12021 show the measured value.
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
    // The measured current is in uA and the set point in mA, so 6000 stands for 6000000. One uA
    // either side snaps to it, two do not, and with snap false even 5999999 is returned unchanged.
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
    // At 850 uA, mode 1 starts the value at column 542 in green and mode 0 at column 458 in
    // yellow, as COLORREF keeps red in its low byte.
    for (const Case& c : {Case{1, 542, 0x00FF00}, Case{0, 458, 0x00FFFF}}) {
        SCOPED_TRACE(int{c.mode});
        const platform::Canvas panel = FirstReadouts([&] {
            g_MeasCurrent = 850;
            g_DrellCurrentMode = c.mode;
        });
        const COLORREF ink = ColorrefAt565Precision(c.colour);
        // The strip left of the value must hold none of its ink, which catches leading digits as
        // well as a value drawn too far left.
        EXPECT_FALSE(ShowsInk(panel, 404, 148, c.valueX - 404, 59, ink));
        EXPECT_TRUE(ShowsInk(panel, c.valueX, 148, 60, 59, ink));
        // The unit stays yellow at the same place in both modes.
        EXPECT_TRUE(ShowsInk(panel, 714, 148, 30, 24, 0x00FFFF));
    }
}

TEST(DrellReadouts, PowerComesFromWholeMilliamps) {
    FirstReadouts([] {
        g_MeasVoltage = 12000;
        g_MeasCurrent = 500999;
    });
    // The screen pass stores the power as a side effect. 500999 uA is cut to 500 mA, and 12 V
    // times that is 6000 mW; rounding to 501 mA would give 6012.
    EXPECT_EQ(g_MeasPower, 6000u);
    // 4294967 mA times 30000 mV is 128849010000 before the division by 1000, so the product has to
    // be formed in 64 bits.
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
    // QC is shown from 11 mA but PD1 from 1 mA.
    const Case cases[] = {
        {"9 mA QC and idle PD1", 9, 0, false, false},
        {"10 mA QC and idle PD1", 10, 0, false, false},
        {"11 mA QC and 1 mA PD1", 11, 1, true, true},
        {"idle QC and 10 mA PD1", 0, 10, false, true},
        {"idle QC and 11 mA PD1", 0, 11, false, true},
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
        // The active flags use the same limit of more than 10 mA for both ports, so PD1 at 1 or 10
        // mA is shown yet not active.
        EXPECT_EQ(g_PortActive[0], c.qc > 10 ? 1 : 0);
        EXPECT_EQ(g_PortActive[1], c.pd1 > 10 ? 1 : 0);
    }
}

// The protection mark is lit while the protection is at or above the set point and the output
// is on; its value is lit only while the protection is above the set point.
TEST(DrellReadouts, TheProtectionMarkComparesTheProtectionWithTheSetPoint) {
    struct Case {
        std::uint16_t set;
        std::uint16_t protect;
        std::uint16_t output;
        bool armed;
        bool valueLit;
    };
    // Each output state is tried with the set point just below and equal to the protection. With
    // both at 0 and the output on, equality still lights the mark but not the value.
    const Case cases[] = {
        {8399, 8400, 1, true, true},  {8400, 8400, 1, true, false},  {8401, 8400, 1, false, false},
        {8399, 8400, 0, false, true}, {8400, 8400, 0, false, false}, {0, 0, 1, true, false},
    };
    const COLORREF armedInk = ColorrefAt565Precision(0x40C040);
    const COLORREF valueInk = ColorrefAt565Precision(0x10FF10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set << " mV set, " << c.protect << " mV protection, output " << c.output);
        Harness h;
        g_SetVoltage = c.set;
        g_ProtectVoltage = c.protect;
        g_OutputOn = c.output;
        // Draws the one field straight onto the Harness canvas without running a screen, so the
        // three settings must be in place before this call.
        DrellDrawSetField(kDigitalSetFields, DrellSetField::kProtection);
        EXPECT_EQ(ShowsInk(h.canvas(), kDigitalSetFields.protectX, kDigitalSetFields.protectY, 40, 20, armedInk),
                  c.armed);
        EXPECT_EQ(
            ShowsInk(h.canvas(), kDigitalSetFields.protectValueX, kDigitalSetFields.protectValueY, 60, 17, valueInk),
            c.valueLit);
    }
}

// The display cache is filled with 0xFF on entry, which is also what a faulty device sends.
TEST(DrellReadouts, EveryReadingIsDrawnOnTheFirstPassWhateverItsValue) {
    // These readings equal the cache's fill, so a plain comparison with the cache would find no
    // change and leave the fields empty.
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
    // The port readings are global and would otherwise carry over into later tests.
    g_QcVoltage = 0;
    g_Pd1Current = 0;
}

TEST(DrellReadouts, ATesterOverloadReplacesTheValueAndTheValueReplacesItWithoutLeftovers) {
    Harness h;
    g_TesterFunction = 2;
    g_TesterValue = 3000;
    h.at(1).ticks(testing_support::kTick200ms);
    // The snapshot is queued ahead of the change, so it keeps the overload drawn by pass 1; the
    // new value appears in the snapshot of pass 3.
    h.at(2).snapshot().then([] { g_TesterValue = 650; }).ticks(testing_support::kTick200ms);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    const platform::Canvas& overload = h.snapshots().at(0);
    const platform::Canvas& value = h.snapshots().at(1);
    EXPECT_TRUE(ShowsInk(overload, 658, 360, 80, 29, 0xFFFFFF));
    // Black pixels in this square come only with a value, so their absence shows that the overload
    // text stands alone.
    EXPECT_FALSE(ShowsInk(overload, 742, 368, 24, 24, 0x000000));
    EXPECT_TRUE(ShowsInk(value, 742, 368, 24, 24, 0x000000));
    // A second run draws 650 with no overload before it, as the reference for a clean field.
    Harness again;
    g_TesterFunction = 2;
    g_TesterValue = 650;
    again.at(1).ticks(testing_support::kTick200ms);
    again.at(2).snapshot().stopRun();
    EXPECT_EQ(again.run(DrellDigitalScreen), 0);
    // The region spans both areas probed above, so any pixel left from the overload text makes the
    // panels differ.
    EXPECT_TRUE(SameRegion(again.snapshots().at(0), value, 642, 360, 130, 40));
}

// Set points a stored set or the instrument changed while the screen ran are drawn on the next
// readout tick as a fresh draw of them shows them.
TEST(DrellReadouts, SetPointsChangedWhileAScreenRunsAreDrawnAsAFreshDrawShowsThem) {
    // The NeedleMeter screen writes "MV_Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    const struct {
        const char* name;
        SCREEN_FUNC screen;
    } screens[] = {{"Needle/Wave", DrellNeedleWaveScreen},
                   {"Digital", DrellDigitalScreen},
                   {"Wave OSC", DrellWaveScreen},
                   {"NeedleMeter", DrellNeedleMeterScreen},
                   {"WattMeter", DrellWattMeterScreen}};
    // Protection equals the set point here, the boundary at which the mark may be lit but its
    // value is not, so the mark has to be judged again along with the numbers.
    const auto changed = [] {
        g_SetVoltage = 5000;
        g_SetCurrent = 2000;
        g_ProtectVoltage = 5000;
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        Harness walked;
        walked.at(1).ticks(testing_support::kTick500ms);
        // The old set points were already drawn in pass 1, so this tick has to notice the change
        // and repaint over them.
        walked.at(2).then(changed).ticks(testing_support::kTick500ms);
        walked.at(3).snapshot().stopRun();
        EXPECT_EQ(walked.run(s.screen), 0);
        Harness fresh;
        changed();
        // The same ticks on the same passes as the walked run keep anything driven by time in
        // step, leaving the moment of the change as the only difference.
        fresh.at(1).ticks(testing_support::kTick500ms);
        fresh.at(2).ticks(testing_support::kTick500ms);
        fresh.at(3).snapshot().stopRun();
        EXPECT_EQ(fresh.run(s.screen), 0);
        // The whole 800 by 480 panel is compared, so leftovers outside the set fields count too.
        EXPECT_TRUE(SameRegion(walked.snapshots().at(0), fresh.snapshots().at(0), 0, 0, 800, 480));
    }
}

}  // namespace
