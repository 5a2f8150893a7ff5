/*
 * Exercises the screens that plot or gauge readings, Wave, QC and PD, along with the locks and
 * limits of Digits. Tests write the shared readings, let the screen draw for some passes, then
 * check the needle and scroll positions kept in g_OsselState, the tones or the pixels. A reading
 * written inside a pass shows its effect in the next one, so each check stands a pass later than
 * its cause.
 */
#include <gtest/gtest.h>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/charger_gauge_shape.h"
#include "screens/common/key_codes.h"
#include "screens/ossel/charger_screen.h"
#include "screens/ossel/digits_screen.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/wave_screen.h"
#include "tests/screens/ossel/ossel_fixture.h"

namespace {

using ossel_test::Beeps;
using ossel_test::Harness;
using testing_support::kTick20ms;
using testing_support::kTick500ms;

// Passes 3 to 117 give 115 left turns, one more than the scroll's limit of 114, so the last one
// has to be refused.
TEST(OsselWave, PausedScrollStopsAt114AndPlayStartsAFlatTrace) {
    Harness h;
    g_MeasCurrent = 3000;
    h.at(1).ticks(kTick20ms);
    h.at(2).key(KEY_F5);
    for (int pass = 3; pass <= 117; ++pass) h.at(pass).key(KEY_KNOB1_LEFT);
    h.at(118).then([] { EXPECT_EQ(g_OsselState.waveScroll, 114); }).key(KEY_F4);
    h.at(119).snapshot().stopRun();
    EXPECT_EQ(h.run(OsselWaveScreen), 0);
    EXPECT_EQ(g_OsselState.wavePaused, 0);
    EXPECT_EQ(g_OsselState.waveScroll, 0);
    EXPECT_EQ(h.tone().tones(), Beeps({100, 100}));
    // The flat trace lies on row 260 in red.
    EXPECT_EQ(h.snapshots().at(0).getPixel(200, 260), 0x0000F8u);
}

// The scale is shared with the Complex screen, which can leave a value above 4. Starting from 6
// proves that the wrap also catches values already past the end, where a test for exactly 4 would
// go on to 7.
TEST(OsselWave, ScaleKeyWrapsFromFourAndFromAScaleTheComplexLeft) {
    for (const std::uint8_t from : {std::uint8_t{4}, std::uint8_t{6}}) {
        Harness h;
        g_MeterScale = from;
        h.at(1).key(KEY_F3);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(OsselWaveScreen), 0);
        EXPECT_EQ(g_MeterScale, 0);
        EXPECT_TRUE(h.tone().tones().empty());
    }
}

// At 4 A the 180 W limit would allow 45 V, so it is the 30 V ceiling that refuses the second knob.
TEST(OsselDigits, ALockedKnobBeepsAndARefusedStepBeepsLonger) {
    Harness h;
    g_UpperKnobLock = 1;
    g_KnobLock = 0;
    g_SetCurrent = 4000;
    g_SetVoltage = 30000;
    h.at(1).key(KEY_KNOB1_RIGHT);
    h.at(2).key(KEY_KNOB2_RIGHT);
    h.at(3).key(KEY_BACK);
    EXPECT_EQ(h.run(OsselDigitsScreen), 3);
    EXPECT_EQ(g_SetCurrent, 4000);
    EXPECT_EQ(g_SetVoltage, 30000);
    EXPECT_EQ(h.tone().tones(), Beeps({100, 200}));
}

// The current needle moves one position per 50 and the voltage needle one per 200: 4000 / 50 = 80
// and 8000 / 200 = 40. A reading of 4100 would be position 82, and is held at kChargerGaugeTop.
TEST(OsselCharger, GaugeNeedlesFollowThePortAndNothingIsDrawnPastTheScale) {
    Harness h;
    g_PdNeedle = 4000;
    g_PdVoltage = 8000;
    h.at(1).then([] {
        EXPECT_EQ(g_OsselState.currentNeedle, 80);
        EXPECT_EQ(g_OsselState.voltageNeedle, 40);
        g_PdNeedle = 4100;
    });
    h.at(2).then([] { EXPECT_EQ(g_OsselState.currentNeedle, kChargerGaugeTop); }).stopRun();
    EXPECT_EQ(h.run(OsselPdScreen), 0);
}

TEST(OsselCharger, ASweepOfBothNeedlesLeavesThePanelAsAFreshEntryDrawsIt) {
    const struct {
        const char* name;
        SCREEN_FUNC screen;
        void (*show)(std::uint32_t milliamps, std::uint32_t millivolts);
    } ports[] = {
        {"qc", OsselQcScreen, [](std::uint32_t mA, std::uint32_t mV) {
             g_QcAux[1] = static_cast<std::uint16_t>(mA);
             g_QcVoltage = static_cast<std::uint16_t>(mV);
         }},
        {"pd", OsselPdScreen, [](std::uint32_t mA, std::uint32_t mV) {
             g_PdNeedle = static_cast<std::uint16_t>(mA);
             g_PdVoltage = static_cast<std::uint16_t>(mV);
         }},
    };
    // Position by position up past the scale's end and back to 0.
    constexpr int kSteps = kChargerGaugeTop + 1;
    for (const auto& port : ports) {
        SCOPED_TRACE(port.name);
        Harness fresh;
        port.show(0, 0);
        fresh.at(1).snapshot().stopRun();
        fresh.run(port.screen);
        Harness swept;
        port.show(0, 0);
        for (int i = 1; i <= 2 * kSteps; ++i) {
            // Climbs to kSteps, one position past the top, then falls: i = kSteps + 1 gives kSteps
            // - 1, and the last pass gives 0.
            const int p = i <= kSteps ? i : 2 * kSteps - i;
            // p is captured by value because the lambda runs later, inside run(), when this loop's
            // p no longer exists.
            swept.at(i).then([&port, p] { port.show(50u * p, 200u * p); });
        }
        swept.at(2 * kSteps + 1).snapshot().stopRun();
        swept.run(port.screen);
        const platform::Canvas& a = fresh.snapshots().at(0);
        const platform::Canvas& b = swept.snapshots().at(0);
        int differing = 0;
        for (int y = 0; y < 264; ++y) {
            // Columns left of 323 are skipped because the trace there records past readings and
            // rightly differs after a sweep.
            for (int x = 323; x < 480; ++x) differing += a.getPixel(x, y) != b.getPixel(x, y) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}

// No stopRun() is queued, so the held key itself must end each run.
TEST(OsselCharger, HeldKeysReturnTheirOwnNumbers) {
    const std::pair<std::uint8_t, std::int32_t> cases[] = {{KEY_F1_HOLD, 0}, {KEY_F3_HOLD, 2}, {KEY_F5_HOLD, 4}};
    for (const auto& [key, result] : cases) {
        Harness h;
        h.at(1).key(key);
        EXPECT_EQ(h.run(OsselQcScreen), result);
    }
}

}  // namespace
