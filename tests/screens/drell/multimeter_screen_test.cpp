/*
 * Checks the MultiMeter in two layers: the pure conversion from a tester value to text, unit and
 * overload flag, and the screen that draws it. Screen tests set the tester globals, raise a 100 ms
 * tick to have the reading drawn, and snapshot on the following pass. Exact layouts are compared
 * with a picture built from the same drawing helpers, the rest by looking for ink of a given
 * colour.
 */
#include <gtest/gtest.h>

#include "gfx/alpha_rgb.h"
#include "gfx/digit_fonts_rgb.h"
#include "gfx/generated_assets.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/screen_control.h"
#include "screens/common/key_codes.h"
#include "screens/drell/multimeter_reading.h"
#include "screens/drell/multimeter_screen.h"
#include "screens/drell/tester_text.h"
#include "tests/screens/drell/drell_fixture.h"

namespace {

using drell_test::Harness;
using drell_test::SameRegion;
using drell_test::ShowsInk;
using testing_support::kTick100ms;
using U = DrellTesterUnit;

TEST(DrellMultiMeterReading, EachFunctionsTextComesFromItsRoundedValue) {
    struct Case {
        std::uint8_t function;
        std::int32_t value;
        const char* text;
        U unit;
        bool overload;
    };
    // The cases sit on both sides of each switch, because the format follows the rounded value.
    // 9994 mV gives 9.99, but 9996 rounds to 10.00 and so loses a decimal; 99950 would round to
    // 100.0 and is an overload. Likewise 999949 ohms is 999.9 kilo-ohms, while 999950 rounds up
    // into the mega-ohm range. A negative voltage loses its sign here, whereas a negative
    // resistance or diode value is an overload.
    const Case cases[] = {
        {kDrellTesterVoltage, -5000, "5.00", U::kVolt, false},
        {kDrellTesterVoltage, 9994, "9.99", U::kVolt, false},
        {kDrellTesterVoltage, 9996, "10.0", U::kVolt, false},
        {kDrellTesterVoltage, 99949, "99.9", U::kVolt, false},
        {kDrellTesterVoltage, -99949, "99.9", U::kVolt, false},
        {kDrellTesterVoltage, 99950, "", U::kNone, true},
        {kDrellTesterResistance, 0, "  0.0", U::kOhm, false},
        {kDrellTesterResistance, 5, "  5.0", U::kOhm, false},
        {kDrellTesterResistance, 999, "999.0", U::kOhm, false},
        {kDrellTesterResistance, 1000, " 1.0", U::kKiloOhm, false},
        {kDrellTesterResistance, 99949, "99.9", U::kKiloOhm, false},
        {kDrellTesterResistance, 99950, "100.0", U::kKiloOhm, false},
        {kDrellTesterResistance, 999949, "999.9", U::kKiloOhm, false},
        {kDrellTesterResistance, 999950, " 1.0", U::kMegaOhm, false},
        {kDrellTesterResistance, 2500000, " 2.5", U::kMegaOhm, false},
        {kDrellTesterResistance, 9999998, "10.0", U::kMegaOhm, false},
        {kDrellTesterResistance, 9999999, "", U::kNone, true},
        {kDrellTesterResistance, 10000000, "", U::kNone, true},
        {kDrellTesterResistance, -1, "", U::kNone, true},
        {kDrellTesterContinuity, 999, "999", U::kOhm, false},
        {kDrellTesterContinuity, 1000, "", U::kNone, true},
        {kDrellTesterDiode, 2999, "3.00", U::kVolt, false},
        {kDrellTesterDiode, 3000, "3.00", U::kVolt, false},
        {kDrellTesterDiode, -1, "", U::kNone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const DrellTesterText t = DrellMeterTextOf(c.function, c.value);
        EXPECT_STREQ(t.text, c.text);
        EXPECT_EQ(t.unit, c.unit);
        EXPECT_EQ(t.overload, c.overload);
    }
}

// Runs the screen once for a single reading. The canvas is returned by value, so it outlives the
// local Harness and two readings can be compared.
platform::Canvas Reading(std::uint8_t function, std::int32_t value) {
    Harness h;
    g_TesterFunction = function;
    g_TesterValue = value;
    h.at(1).ticks(kTick100ms);
    // The snapshot waits for the pass after the tick, when the reading has been drawn.
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellMultiMeterScreen), 0);
    return h.snapshots().at(0);
}

// The reading's box as it should be: a text that fits starts at the digits' place, a longer
// one ends where its unit picture starts, and the picture stands whole.
TEST(DrellMultiMeterScreen, AReadingEndsBeforeItsUnitPicture) {
    const struct {
        std::int32_t value;
        const char* text;
        // The left edge of the digits. From 618 there are 120 pixels before the unit at 738; a
        // wider text is moved left by its own width so that it ends at 738.
        int x;
        const std::uint8_t* unit;
    } cases[] = {
        {0, "  0.0", 738 - Gfx32x43DigitsRgbWidth("  0.0"), g_DrellMeterUnitOhm},
        {999, "999.0", 738 - Gfx32x43DigitsRgbWidth("999.0"), g_DrellMeterUnitOhm},
        {1000, " 1.0", 618, g_DrellMeterUnitKiloOhm},
        {99949, "99.9", 618, g_DrellMeterUnitKiloOhm},
        {99950, "100.0", 738 - Gfx32x43DigitsRgbWidth("100.0"), g_DrellMeterUnitKiloOhm},
        {999949, "999.9", 738 - Gfx32x43DigitsRgbWidth("999.9"), g_DrellMeterUnitKiloOhm},
        {2500000, " 2.5", 618, g_DrellMeterUnitMegaOhm},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Taken before the second Harness exists, because both write the same globals and the
        // drawing below must land on the expected panel.
        const platform::Canvas reading = Reading(kDrellTesterResistance, c.value);
        Harness expected;
        LcdFillRgb(566, 20, 228, 59, 0x004080);
        Gfx32x43DigitsRgb(static_cast<std::uint16_t>(c.x), 20, c.text, 0x00FF00, 0x004080);
        // Drawn last, so the unit picture lies over the filled box and stays whole.
        GfxAlphaMaskRgb(738, 20, c.unit, 0x00FF00, 0);
        // Checks the table of cases itself: a wrong x here would make the expected picture
        // overlap.
        EXPECT_LE(c.x + Gfx32x43DigitsRgbWidth(c.text), 738);
        EXPECT_TRUE(SameRegion(reading, expected.canvas(), 566, 20, 228, 59));
    }
}

TEST(DrellMultiMeterScreen, ANegativeVoltageShowsTheMinusBarAndTheFunctionsSelectionBar) {
    const platform::Canvas negative = Reading(kDrellTesterVoltage, -5000);
    const platform::Canvas positive = Reading(kDrellTesterVoltage, 5000);
    EXPECT_TRUE(ShowsInk(negative, 586, 40, 28, 4, 0x00FF00));
    EXPECT_FALSE(ShowsInk(positive, 586, 40, 28, 4, 0x00FF00));
    // Starts right of the minus bar's 586 to 613 columns: apart from the bar, both signs must draw
    // the same digits and unit.
    EXPECT_TRUE(SameRegion(negative, positive, 614, 20, 180, 59));
    EXPECT_TRUE(ShowsInk(negative, 8, 10, 134, 1, 0x50FF50));
    // Row 114 would carry the bar of a different function, so only the voltage entry may be lit.
    EXPECT_FALSE(ShowsInk(negative, 8, 114, 134, 1, 0x50FF50));
}

TEST(DrellMultiMeterScreen, AnOverloadShowsItsMarkInsteadOfDigits) {
    const platform::Canvas overload = Reading(kDrellTesterResistance, 10000000);
    EXPECT_TRUE(ShowsInk(overload, 616, 20, 120, 43, 0xFFFFFF));
    // Digits and units are both green, so the whole box is searched to show that neither is left
    // beside the white mark.
    EXPECT_FALSE(ShowsInk(overload, 566, 20, 228, 59, 0x00FF00));
}

TEST(DrellMultiMeterScreen, FunctionKeysOnlyBeepWithoutATester) {
    for (std::uint8_t ready : {0, 1}) {
        SCOPED_TRACE(int{ready});
        Harness h;
        g_TesterReady = ready;
        // Each snapshot is taken before its pass's key has an effect, so the pair shows the header
        // before and after F2. Back follows on pass 2, and the run still ends with 0 at stopRun,
        // so Back doesn't leave this screen.
        h.at(1).snapshot().key(KEY_F2);
        h.at(2).snapshot().key(KEY_BACK);
        h.at(3).stopRun();
        EXPECT_EQ(h.run(DrellMultiMeterScreen), 0);
        EXPECT_EQ(g_TesterMode, ready != 0 ? kDrellTesterVoltage : 0);
        // Without a tester the mode stays 0 and the header must be identical; with one, both must
        // change. The key beeps once either way.
        EXPECT_EQ(SameRegion(h.snapshots().at(0), h.snapshots().at(1), 150, 0, 400, 104), ready == 0);
        EXPECT_EQ(h.tone().tones().size(), 1u);
    }
}

TEST(DrellMultiMeterScreen, AnUnchangedReadingIsNotDrawnAgain) {
    Harness h;
    g_TesterFunction = kDrellTesterVoltage;
    g_TesterValue = 1000;
    h.at(1).ticks(kTick100ms);
    // Wipes the box behind the screen's back and ticks again with the same value. Green ink
    // afterwards would mean that the reading was redrawn needlessly.
    h.at(2).then([] { drell_test::Clear(566, 20, 228, 59); }).ticks(kTick100ms);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellMultiMeterScreen), 0);
    EXPECT_FALSE(ShowsInk(h.snapshots().at(0), 566, 20, 228, 59, 0x00FF00));
}

TEST(DrellMultiMeterScreen, TheMenuKeyLeavesForTheMenu) {
    Harness h;
    // No stopRun is queued, so the run can end only through this key.
    h.at(1).key(KEY_F1);
    EXPECT_EQ(h.run(DrellMultiMeterScreen), SCREEN_RET_MENU);
}

}  // namespace
