// What a BQN5214D screen shows after a change equals what it shows when entered with the
// changed state.
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/bqn5214_program.h"
#include "screens/bqn5214/charger_screen.h"
#include "screens/bqn5214/digits_screen.h"
#include "screens/bqn5214/needle_screen.h"
#include "screens/bqn5214/wattmeter_screen.h"
#include "screens/bqn5214/wave_screen.h"
#include "screens/common/key_codes.h"
#include "tests/screens/bqn5214/fixture.h"
#include "tests/support/frame_difference.h"

namespace {

using bqn5214_test::Harness;
using testing_support::FrameDifference;
using testing_support::kSecondTick;
using testing_support::kTick100ms;
using testing_support::kTick200ms;
using testing_support::kTick500ms;

const testing_support::ScreenStateReset kVisitReset(ResetBQN5214ScreenState);

constexpr int kPasses = 120;     // past the edit countdowns
constexpr int kChangePass = 20;  // after the first readouts were drawn
constexpr int kChartBottom = 262;
constexpr int kChargerChartWidth = 323;

void Nothing() {}

// A screen entered with `start`, then `change` (and `key`, when not 0) while it runs.
struct Case {
    const char* what;
    SCREEN_FUNC screen;
    void (*start)();
    void (*change)();
    std::uint8_t key;
    int changePass = kChangePass;
};

void Readings() {
    g_SetVoltage = 9000;
    g_SetCurrent = 2000;
    g_ProtectVoltage = 5000;
    g_MeasVoltage = 9002;
    g_MeasCurrent = 1500;
    g_QcVoltage = 5000;
    g_QcCurrent = 1000;
    g_Pd1Voltage = 9000;
    g_Pd1Current = 2000;
    g_MemoryVolt[1] = 5000;
    g_MemoryCurr[1] = 1000;
}

// The frame after the passes; the Needle screen serves one of its 20 ms and 500 ms ticks a
// pass, the 20 ms one first, so the slower ones come on passes of their own.
platform::Canvas LastFrame(SCREEN_FUNC screen, void (*change)(), std::uint8_t key, int changePass) {
    Harness h;
    for (int pass = 1; pass < kPasses; ++pass) {
        if (pass % 4 == 1) h.at(pass).ticks(testing_support::kTick20ms);
        if (pass % 4 == 2) h.at(pass).ticks(kTick100ms | kTick200ms | kTick500ms | kSecondTick);
    }
    h.at(changePass).then(change);
    if (key != 0) h.at(changePass).key(key);
    h.at(kPasses).snapshot().stopRun();
    h.run(screen);
    return h.snapshots().at(0);
}

// The charts are histories of the readings, not compared: the Wave OSC chart spans the panel,
// the charger's ends before its right panel.
void ExpectAsEnteredAfter(const Case& c) {
    SCOPED_TRACE(c.what);
    Readings();
    c.start();
    const platform::Canvas changed = LastFrame(c.screen, c.change, c.key, c.changePass);
    const platform::Canvas entered = LastFrame(c.screen, Nothing, 0, c.changePass);
    const int chartWidth = c.screen == BQN5214WaveScreen ? 480 : c.screen == BQN5214QcScreen ? kChargerChartWidth : 0;
    const auto chart = [chartWidth](int x, int y) { return x < chartWidth && y < kChartBottom; };
    EXPECT_EQ(FrameDifference(changed, entered, chart), "");
}

void FaultyMainCurrent() { g_MeasCurrent = 0xFFFF; }
// All ones, as an emptied slot holds them: the readouts, the power made of it, and the
// WattMeter's current once its edit ends are drawn all the same.
void AllOnesMainCurrent() { g_MeasCurrent = 0xFFFFFFFF; }

TEST(BQN5214ReadoutRedraw, AMainCurrentEqualToAnEmptiedSlotIsDrawn) {
    const Case cases[] = {
        {"Needle", BQN5214NeedleScreen, Nothing, FaultyMainCurrent, 0},
        {"Digits", BQN5214DigitsScreen, Nothing, FaultyMainCurrent, 0},
        {"Needle, all ones", BQN5214NeedleScreen, Nothing, AllOnesMainCurrent, 0},
        {"Digits, all ones", BQN5214DigitsScreen, Nothing, AllOnesMainCurrent, 0},
        {"Wave OSC, all ones", BQN5214WaveScreen, Nothing, AllOnesMainCurrent, 0},
        {"WattMeter, all ones", BQN5214WattMeterScreen, Nothing, AllOnesMainCurrent, 0},
        {"WattMeter, all ones after a current edit", BQN5214WattMeterScreen, AllOnesMainCurrent, Nothing,
         KEY_KNOB2_LEFT},
    };
    for (const Case& c : cases) ExpectAsEnteredAfter(c);
}

// The main voltage shows the set voltage while the measured one lies within 3 mV of it
// (6 mV on Wave OSC): 9.002 V against 9.000 V shows 9.000; a new set point shows at once.
TEST(BQN5214ReadoutRedraw, ANewSetPointRedrawsTheReadoutThatShowedTheOldOne) {
    const Case cases[] = {
        {"Needle, voltage knob", BQN5214NeedleScreen, Nothing, Nothing, KEY_KNOB1_RIGHT},
        {"Digits, memory recall", BQN5214DigitsScreen, Nothing, Nothing, KEY_F2},
        {"Wave OSC, memory recall", BQN5214WaveScreen, Nothing, Nothing, KEY_F2},
        {"Needle, current knob", BQN5214NeedleScreen, [] { g_MeasCurrent = 20020; }, Nothing, KEY_KNOB2_LEFT},
    };
    for (const Case& c : cases) ExpectAsEnteredAfter(c);
}

// The grey row at y 301 lies over the memory boxes, and the first box over the output mark.
TEST(BQN5214ReadoutRedraw, WaveOscKeysKeepTheRowsOverWhatTheyDrawAgain) {
    const Case cases[] = {
        {"output key", BQN5214WaveScreen, Nothing, Nothing, KEY_F6},
        {"memory store", BQN5214WaveScreen, Nothing, Nothing, KEY_F1_HOLD},
    };
    for (const Case& c : cases) ExpectAsEnteredAfter(c);
}

// The layout draws the port mark for the current of its time; the first readout may find
// another, on the other side of 50 mA.
TEST(BQN5214ReadoutRedraw, TheChargerPortMarkFollowsTheCurrentFromTheFirstReadout) {
    const Case cases[] = {
        {"falling below 50 mA", BQN5214QcScreen, [] { g_QcCurrent = 60; }, [] { g_QcCurrent = 40; }, 0, 1},
        {"rising to 50 mA", BQN5214QcScreen, [] { g_QcCurrent = 40; }, [] { g_QcCurrent = 50; }, 0, 1},
    };
    for (const Case& c : cases) ExpectAsEnteredAfter(c);
}

void SetPointsAt(std::uint16_t value) {
    Readings();
    g_SetVoltage = value;
    g_SetCurrent = value;
    g_ProtectVoltage = value;
    g_MemoryVolt[2] = value;
    g_MemoryCurr[2] = value;
}

// 9.996 rounds to 10.0, as 10 itself shows: set points, the protection voltage and the memories
// keep to their places.
TEST(BQN5214ReadoutText, ASetPointRoundingUpToTheNextDecadeShowsAsTheDecade) {
    for (SCREEN_FUNC screen : {BQN5214NeedleScreen, BQN5214DigitsScreen, BQN5214WaveScreen}) {
        SetPointsAt(9996);
        const platform::Canvas rounded = LastFrame(screen, Nothing, 0, kChangePass);
        SetPointsAt(10000);
        const platform::Canvas decade = LastFrame(screen, Nothing, 0, kChangePass);
        EXPECT_EQ(FrameDifference(rounded, decade), "");
    }
}

}  // namespace
