/*
 * Runs the Power and Cables screens through the same scripts and checks when their readings are
 * redrawn, which output F3 switches and where held keys lead. The helpers set the main and cable
 * globals to the same values, so one script serves both screens. Readings are redrawn on 500 ms
 * ticks, so the scripts send a tick after a change before they take the snapshot. Frames are
 * compared whole, which catches ink as well as digits.
 */
#include "screens/brann/output_screen.h"

#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Beeps;
using brann_test::Harness;
using brann_test::SameFrame;
using testing_support::kTick500ms;

// Whether a change of the output's readings shows on the next 500 ms tick.
bool ReadingsRefreshed(SCREEN_FUNC screen, std::uint16_t on) {
    Harness h;
    g_OutputOn = on;
    g_CableOutputOn = on;
    g_MeasVoltage = g_CableVoltage = 3000;
    g_MeasCurrent = g_CableCurrent = 500;
    // Gives the entry readings a tick of their own, so the first snapshot shows a settled screen
    // and a difference in the second comes from the new readings.
    h.at(1).ticks(kTick500ms);
    h.at(2).snapshot().ticks(kTick500ms).then([] {
        g_MeasVoltage = g_CableVoltage = 4000;
        g_MeasCurrent = g_CableCurrent = 900;
    });
    h.at(3).snapshot().stopRun();
    h.run(screen);
    return !SameFrame(h.snapshots().at(0), h.snapshots().at(1));
}

TEST(BrannOutputScreens, ReadingsRefreshOnlyWhileTheOutputIsOn) {
    for (const SCREEN_FUNC screen : {BrannPowerScreen, BrannCableScreen}) {
        EXPECT_TRUE(ReadingsRefreshed(screen, 1));
        EXPECT_FALSE(ReadingsRefreshed(screen, 0));
    }
}

// Entered at `entered` (and switched on with F3 when `switchOn`), the readings then at 4000 mV and
// 900 mA over two 500 ms ticks.
platform::Canvas FrameAfter(SCREEN_FUNC screen, std::uint16_t entered, bool switchOn) {
    Harness h;
    // With switchOn the output starts off and F3 on pass 1 turns it on; otherwise it is on from
    // entry. Both ways it is on before the ticks on passes 2 and 3.
    g_OutputOn = g_CableOutputOn = switchOn ? 0 : 1;
    g_MeasVoltage = g_CableVoltage = entered;
    g_MeasCurrent = g_CableCurrent = 900;
    if (switchOn) h.at(1).key(KEY_F3);
    // Entered at 3000 this is a real change; entered at 4000 it writes the same value, which makes
    // the steady case with an otherwise equal script.
    h.at(2).ticks(kTick500ms).then([] { g_MeasVoltage = g_CableVoltage = 4000; });
    h.at(3).ticks(kTick500ms);
    h.at(4).snapshot().stopRun();
    h.run(screen);
    return h.snapshots().at(0);
}

// The inks of the readings follow from the readings, not from whether they changed since entry
// or since the output came on.
TEST(BrannOutputScreens, SteadyReadingsTakeTheInksOfChangedOnes) {
    for (const SCREEN_FUNC screen : {BrannPowerScreen, BrannCableScreen}) {
        // The reference frame, where the voltage went from 3000 to 4000 while the screen ran. The
        // two steady runs must match it pixel for pixel.
        const platform::Canvas changed = FrameAfter(screen, 3000, false);
        EXPECT_TRUE(SameFrame(FrameAfter(screen, 4000, false), changed)) << "steady since entry";
        EXPECT_TRUE(SameFrame(FrameAfter(screen, 4000, true), changed)) << "steady since switched on";
    }
}

// F3 switches the output off on pass 2 and on again on pass 4, with unchanged readings throughout.
// A screen that redrew only changed values would leave them blank after the second press, so the
// result is compared with a run that never switched off.
TEST(BrannOutputScreens, SwitchingOffAndOnBringsEveryReadingBack) {
    for (const SCREEN_FUNC screen : {BrannPowerScreen, BrannCableScreen}) {
        Harness h;
        g_OutputOn = g_CableOutputOn = 1;
        g_MeasVoltage = g_CableVoltage = 4000;
        g_MeasCurrent = g_CableCurrent = 900;
        h.at(1).ticks(kTick500ms);
        h.at(2).key(KEY_F3);
        // A tick while the output is off, so the off state is drawn before the output comes back.
        h.at(3).ticks(kTick500ms);
        h.at(4).key(KEY_F3);
        h.at(5).ticks(kTick500ms);
        h.at(6).snapshot().stopRun();
        h.run(screen);
        EXPECT_TRUE(SameFrame(h.snapshots().at(0), FrameAfter(screen, 4000, false)));
    }
}

TEST(BrannOutputScreens, TheSwitchKeyTogglesItsOwnOutput) {
    const struct {
        SCREEN_FUNC screen;
        SharedValue<std::uint16_t>* output;
        SharedValue<std::uint16_t>* other;
    } cases[] = {{BrannPowerScreen, &g_OutputOn, &g_CableOutputOn}, {BrannCableScreen, &g_CableOutputOn, &g_OutputOn}};
    for (const auto& c : cases) {
        Harness h;
        *c.output = 0;
        *c.other = 0;
        // Starts at 0 so that the 15 checked below can only come from the key, which also
        // schedules a save of the new state.
        g_SaveDelay = 0;
        h.at(1).key(KEY_F3);
        h.at(2).stopRun();
        h.run(c.screen);
        EXPECT_EQ(*c.output, 1);
        EXPECT_EQ(*c.other, 0);
        EXPECT_EQ(g_SaveDelay, 15);
        EXPECT_EQ(h.tone().tones(), Beeps({100}));
        // The run must sleep exactly once, for 1; a second sleep or another length fails.
        EXPECT_EQ(h.sleeper().sleeps(), (std::vector<std::uint32_t>{1})) << "the settle before the switch";
    }
}

TEST(BrannOutputScreens, HeldKeysFollowTheirTable) {
    // Marks the keys that must not leave the screen. It lies outside the screen numbers in the
    // table, so it cannot be mistaken for one.
    constexpr std::int32_t kStays = -100;
    const struct {
        SCREEN_FUNC screen;
        std::uint8_t key;
        std::int32_t result;
    } cases[] = {{BrannPowerScreen, KEY_F1_HOLD, kStays}, {BrannPowerScreen, KEY_F2_HOLD, 4},
                 {BrannCableScreen, KEY_F1_HOLD, 2},      {BrannCableScreen, KEY_F2_HOLD, kStays},
                 {BrannPowerScreen, KEY_F3_HOLD, 3},    {BrannCableScreen, KEY_F4_HOLD, 8}};
    for (const auto& c : cases) {
        Harness h;
        const bool stays = c.result == kStays;
        h.at(1).key(c.key);
        // Only a key that stays needs a stop. For the others the screen must return by itself on
        // pass 1, with the number of the next screen as its result.
        if (stays) h.at(3).stopRun();
        const std::int32_t result = h.run(c.screen);
        if (stays) {
            EXPECT_EQ(h.passes(), 3) << int{c.key};
        } else {
            EXPECT_EQ(result, c.result) << int{c.key};
            EXPECT_EQ(h.passes(), 1) << int{c.key};
        }
    }
}

}  // namespace
