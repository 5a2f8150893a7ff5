/*
 * Runs the charger screen through scripted passes and checks the voltage, current and power
 * readouts, the stored power and the port mark. The usual script lets one 200 ms tick draw the
 * starting readings, then paints a marker colour over the spots of interest, changes a reading and
 * gives a second tick. Marker that is gone means the screen drew there again. Readings are shared
 * globals, so they are set before the run or inside a pass's action.
 */
#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/6240/charger_screen.h"
#include "screens/common/key_codes.h"
#include "tests/screens/6240/charger_fixture.h"

namespace {

using charger_test::CountColour;
using charger_test::CountWhere;
using charger_test::Harness;
using charger_test::kMarker;
using charger_test::kRed;
using charger_test::PaintMarker;
using charger_test::Rect;
using testing_support::kTick200ms;
using testing_support::kTick20ms;

// The first digit cell of each readout.
constexpr Rect kVoltageCell{360, 228, 16, 23};
constexpr Rect kCurrentCell{360, 108, 16, 23};
constexpr Rect kPowerCell{360, 270, 16, 23};
constexpr Rect kPortMark{325, 1, 48, 20};

void PaintReadoutMarkers(platform::Canvas& canvas) {
    PaintMarker(canvas, kVoltageCell);
    PaintMarker(canvas, kCurrentCell);
    PaintMarker(canvas, kPowerCell);
}

// No marker pixel may be left: a cell drawn again covers its whole 16 by 23 area, ground included,
// whatever digit it shows.
bool Redrawn(const platform::Canvas& canvas, Rect cell) { return CountColour(canvas, cell, kMarker) == 0; }

TEST(Supply6240ChargerReadouts, AReadoutIsDrawnAgainOnlyWhenItsValueChanged) {
    struct Case {
        const char* what;
        std::uint16_t voltage0, current0, voltage1, current1;
        bool voltage, current, power;
    };
    // Power is millivolts times milliamps over 1000, rounded down. In the last case 999 * 1000 /
    // 1000 and 999 * 1001 / 1000 both give 999, so the current is drawn again and the power is
    // not.
    const Case cases[] = {
        {"nothing changed", 5000, 1000, 5000, 1000, false, false, false},
        {"a millivolt more changes the voltage and the power", 5000, 1000, 5001, 1000, true, false, true},
        {"at no current only the voltage", 5000, 0, 5001, 0, true, false, false},
        {"at no voltage only the current", 0, 10, 0, 11, false, true, false},
        {"a power change below a milliwatt is not one", 999, 1000, 999, 1001, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_QcVoltage = c.voltage0;
        g_QcCurrent = c.current0;
        h.at(1).ticks(kTick200ms);
        h.at(2)
            .then([&] {
                // The marker goes on after the first tick has drawn the starting values; painted
                // earlier, it would be wiped by that first drawing whatever the case.
                PaintReadoutMarkers(h.canvas());
                g_QcVoltage = c.voltage1;
                g_QcCurrent = c.current1;
            })
            .ticks(kTick200ms);
        h.at(3).stopRun();
        EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
        EXPECT_EQ(Redrawn(h.canvas(), kVoltageCell), c.voltage);
        EXPECT_EQ(Redrawn(h.canvas(), kCurrentCell), c.current);
        EXPECT_EQ(Redrawn(h.canvas(), kPowerCell), c.power);
    }
}

// Entry and the channel key fill the cache with 0, which readings of 0 match: the force
// flag draws them all the same. The new port's chart starts empty.
TEST(Supply6240ChargerReadouts, AllThreeAreDrawnOnTheFirstTickAfterEntryAndAfterTheChannelKey) {
    Harness h;
    g_ChargerChannel = 2;
    g_Pd2Voltage = 5000;
    g_Pd2Current = 1000;
    // Two 20 ms ticks are needed because the chart ends one sample before the newest: the first
    // 1000 mA sample shows after the second tick.
    h.at(1).then([&] { PaintReadoutMarkers(h.canvas()); }).ticks(kTick200ms | kTick20ms);
    h.at(2).ticks(kTick20ms);
    h.at(3).snapshot().key(KEY_F1);
    h.at(4).then([&] { PaintReadoutMarkers(h.canvas()); }).ticks(kTick200ms | kTick20ms);
    h.at(5).ticks(kTick20ms);
    h.at(6).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
    ASSERT_EQ(h.snapshots().size(), 2u);
    EXPECT_EQ(g_ChargerChannel, 0);
    for (const platform::Canvas& shot : h.snapshots()) {
        EXPECT_TRUE(Redrawn(shot, kVoltageCell));
        EXPECT_TRUE(Redrawn(shot, kCurrentCell));
        EXPECT_TRUE(Redrawn(shot, kPowerCell));
    }
    // The rectangle stops at row 259, above the row 260 where 0 mA is charted. So the second
    // port's flat line does not count, while samples left from the 1000 mA port would.
    EXPECT_GT(CountColour(h.snapshots()[0], {20, 0, 300, 260}, kRed), 0);
    EXPECT_EQ(CountColour(h.snapshots()[1], {20, 0, 300, 260}, kRed), 0);
}

TEST(Supply6240ChargerReadouts, ThePowerOfTheShownPortIsStoredInItsGlobal) {
    struct Case {
        std::uint8_t channel;
        platform::SharedValue<std::uint16_t>& voltage;
        platform::SharedValue<std::uint16_t>& current;
        platform::SharedValue<std::uint32_t>& power;
        std::uint16_t millivolts, milliamps;
        std::uint32_t milliwatts;
    };
    // The last product, 65535 * 65535 = 4294836225, fits in 32 bits only unsigned; divided by 1000
    // it gives 4294836.
    const Case cases[] = {
        {0, g_QcVoltage, g_QcCurrent, g_QcPower, 5000, 3000, 15000},
        {1, g_Pd1Voltage, g_Pd1Current, g_Pd1Power, 20000, 3250, 65000},
        {2, g_Pd2Voltage, g_Pd2Current, g_Pd2Power, 65535, 65535, 4294836},  // past 32 bits signed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.channel});
        Harness h;
        g_ChargerChannel = c.channel;
        c.voltage = c.millivolts;
        c.current = c.milliamps;
        h.at(1).ticks(kTick200ms);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
        EXPECT_EQ(c.power, c.milliwatts);
    }
}

// The mark's solid pixels, red or white, as the alpha blend leaves them.
int RedInMark(const platform::Canvas& canvas) {
    // A COLORREF has red in its low byte, then green, then blue. The bounds leave out edge pixels
    // blended well away from pure red.
    return CountWhere(canvas, kPortMark, [](platform::COLORREF c) { return (c & 0xFF) >= 0xF0 && ((c >> 8) & 0xFF) <= 0x10 && (c >> 16) <= 0x10; });
}

int WhiteInMark(const platform::Canvas& canvas) {
    // Each channel must be 0xF0 or more: 0xF4F4F4 counts, 0xEFFFFF does not.
    return CountWhere(canvas, kPortMark, [](platform::COLORREF c) { return (c & 0xF0F0F0) == 0xF0F0F0; });
}

enum class Mark { kUntouched, kLitWhite, kLitRed };

Mark PortMarkShown(const platform::Canvas& canvas) {
    // Untouched means all 48 * 20 = 960 pixels still carry the marker. Otherwise none may be left,
    // and exactly one of red and white must appear; a mixed or empty mark fails the test here,
    // though a value is still returned.
    if (CountColour(canvas, kPortMark, kMarker) == kPortMark.area()) return Mark::kUntouched;
    EXPECT_EQ(CountColour(canvas, kPortMark, kMarker), 0);
    const bool red = RedInMark(canvas) > 0;
    EXPECT_NE(red, WhiteInMark(canvas) > 0);
    return red ? Mark::kLitRed : Mark::kLitWhite;
}

// The port mark is drawn again only when the current passes 50 mA.
TEST(Supply6240ChargerReadouts, ThePortMarkTurnsRedAt50MilliampsAndWhiteBelow) {
    struct Case {
        const char* what;
        std::uint16_t before, after;
        Mark shown;
    };
    const Case cases[] = {
        {"rising to 50", 49, 50, Mark::kLitRed},
        {"falling to 49", 50, 49, Mark::kLitWhite},
        {"from no current to 4 A", 0, 4000, Mark::kLitRed},
        {"staying below", 10, 49, Mark::kUntouched},
        {"staying at or above", 60, 4000, Mark::kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_QcCurrent = c.before;
        h.at(1).ticks(kTick200ms);
        h.at(2)
            .then([&] {
                PaintMarker(h.canvas(), kPortMark);
                g_QcCurrent = c.after;
            })
            .ticks(kTick200ms);
        h.at(3).stopRun();
        EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
        EXPECT_EQ(PortMarkShown(h.canvas()), c.shown);
    }
}

// The layout draws the mark for the current at entry; the first readout sees the current
// against that, not against the empty cache.
TEST(Supply6240ChargerReadouts, ThePortMarkFollowsACurrentThatFellBeforeTheFirstReadout) {
    Harness h;
    g_QcCurrent = 60;
    // The snapshot keeps the layout's red mark for 60 mA before the reading drops. Held against a
    // cached 0, a reading of 30 would cross no threshold and the mark would stay red.
    h.at(1).snapshot().then([] { g_QcCurrent = 30; }).ticks(kTick200ms);
    h.at(2).stopRun();
    EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
    EXPECT_GT(RedInMark(h.snapshots()[0]), 0);
    EXPECT_EQ(RedInMark(h.canvas()), 0);
    EXPECT_GT(WhiteInMark(h.canvas()), 0);
}

TEST(Supply6240ChargerReadouts, TheSettingsStoreCountdownRunsOnTheReadoutTick) {
    Harness h;
    g_SaveDelay = 2;
    h.at(1).ticks(kTick200ms);
    // The check comes before this pass's tick, so one tick has run: 2 - 1 = 1. The second takes it
    // to 0.
    h.at(2).then([] { EXPECT_EQ(g_SaveDelay, 1); }).ticks(kTick200ms);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
    EXPECT_EQ(g_SaveDelay, 0);
}

}  // namespace
