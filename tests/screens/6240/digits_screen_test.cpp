/*
 * Runs the 6240 digits screen in a harness that plays keys and ticks at scripted passes, then
 * compares regions of the pictures taken. Settings and readings are plain globals, set after the
 * harness is made and before the run. Where a redraw is tested, one picture is taken before the
 * key and one a pass later. Beeps, toast globals and the return value show the rest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/screen_control.h"
#include "screens/6240/digits_screen.h"
#include "screens/common/key_codes.h"
#include "screens/common/toast.h"
#include "tests/screens/6240/set_point_screen_fixture.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::kTick200ms;
using set_point_screen_test::Harness;
using set_point_screen_test::SameRegion;

// The panel after one readout tick with this measured current and set current.
platform::Canvas CurrentReadout(std::uint32_t measured, std::uint16_t set) {
    Harness h;
    g_SetCurrent = set;
    g_MeasCurrent = measured;
    // The tick comes on pass 1 and the picture on pass 2, so the screen has had its turn to draw
    // the new readout.
    h.at(1).ticks(kTick200ms);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240DigitsScreen), 0);
    return h.snapshots().at(0);
}

TEST(Supply6240DigitsScreen, ACurrentWithinOneMilliampOfTheSetOneShowsTheSetCurrent) {
    // The measured value has one digit more than the set one. 12359 loses its last digit to give
    // 1235, one away from 1234, and still shows the set current; 12360 gives 1236, two away, and
    // shows itself.
    const platform::Canvas set = CurrentReadout(12340, 1234);
    EXPECT_TRUE(SameRegion(CurrentReadout(12345, 1234), set, 100, 110, 180, 43));
    EXPECT_TRUE(SameRegion(CurrentReadout(12359, 1234), set, 100, 110, 180, 43));
    EXPECT_FALSE(SameRegion(CurrentReadout(12360, 1234), set, 100, 110, 180, 43));
}

TEST(Supply6240DigitsScreen, KeysRedrawTheirMarks) {
    struct Case {
        const char* what;
        std::uint8_t key;
        int x, y, w, h;  // the place drawn again
        std::int32_t toast;
    };
    const Case cases[] = {
        {"recall M1: the set voltage", KEY_F1, 72, 246, 84, 29, 22},
        {"recall M1: the set current", KEY_F1, 240, 246, 84, 29, 22},
        {"store into M3: its box", KEY_F3_HOLD, 194, 294, 92, 20, 23},
        {"output on: the output mark", KEY_F6, 14, 130, 52, 22, 14},
        {"output on: the protection bracket", KEY_F6, 20, 190, 40, 20, 14},
        {"voltage knob locked: its knob", KEY_KNOB1_HOLD, 0, 242, 72, 36, 0},
        {"current knob locked: its knob", KEY_KNOB2_HOLD, 168, 242, 72, 36, 7},
        {"voltage step coarse: its step text", KEY_KNOB1_PUSH, 40, 262, 32, 12, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_SetVoltage = 5000;
        g_SetCurrent = 1000;
        g_ProtectVoltage = 9000;
        // Both values differ from the set point, 12000 against 5000 and 3000 against 1000, so a
        // recall has to change both readouts.
        g_MemoryVolt[0] = 12000;
        g_MemoryCurr[0] = 3000;
        h.at(1).snapshot().key(c.key);
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240DigitsScreen), 0);
        // An assertion, because the next check indexes both pictures; a failure here ends the
        // remaining cases too.
        ASSERT_EQ(h.snapshots().size(), 2u);
        EXPECT_FALSE(SameRegion(h.snapshots()[0], h.snapshots()[1], c.x, c.y, c.w, c.h));
        EXPECT_EQ(g_ToastMessage, c.toast);
        EXPECT_EQ(h.tone().tones().size(), 1u);
    }
}

TEST(Supply6240DigitsScreen, TheLowerKnobsPushDoesNothing) {
    Harness h;
    const std::uint8_t range = g_MeterScale;
    h.at(1).snapshot().key(KEY_KNOB2_PUSH);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240DigitsScreen), 0);
    // The whole panel is compared, so a stray redraw anywhere fails.
    EXPECT_TRUE(SameRegion(h.snapshots()[0], h.snapshots()[1], 0, 0, 480, 320));
    EXPECT_TRUE(h.tone().tones().empty());
    EXPECT_EQ(g_MeterScale, range);
    EXPECT_EQ(g_ToastCountdown, 0);
}

TEST(Supply6240DigitsScreen, AVoltageKnobStepAcrossTheProtectionRedrawsTheMark) {
    Harness h;
    g_OutputOn = 1;
    g_SetVoltage = 9000;
    g_ProtectVoltage = 9050;
    h.at(1).snapshot().key(KEY_KNOB1_RIGHT);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240DigitsScreen), 0);
    // One fine step of 100 goes from 9000 past the protection at 9050.
    EXPECT_EQ(g_SetVoltage, 9100);
    EXPECT_EQ(h.tone().tones().size(), 1u);  // the crossing beep; the step itself is silent
    EXPECT_FALSE(SameRegion(h.snapshots()[0], h.snapshots()[1], 20, 190, 40, 20));
}

TEST(Supply6240DigitsScreen, MenuAndBackKeysLeaveWithTheirResults) {
    for (const auto& [key, result] : {std::pair<std::uint8_t, std::int32_t>{KEY_F5, SCREEN_RET_MENU},
                                      std::pair<std::uint8_t, std::int32_t>{KEY_BACK, SCREEN_RET_BACK}}) {
        // Converted to int because a uint8_t would print as a character.
        SCOPED_TRACE(int{key});
        Harness h;
        // No stop is scripted: the key alone has to end the run, in the pass it arrives.
        h.at(1).key(key);
        EXPECT_EQ(h.run(Supply6240DigitsScreen), result);
        EXPECT_EQ(h.passes(), 1);
    }
}

}  // namespace
