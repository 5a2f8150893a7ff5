// What a screen shows after a change equals what it shows when entered with the changed state.
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/6240/config_screen.h"
#include "screens/6240/digits_screen.h"
#include "screens/6240/meter_screen.h"
#include "screens/6240/wattmeter_screen.h"
#include "screens/6240/wave_screen.h"
#include "screens/common/key_codes.h"
#include "tests/screens/6240/set_point_screen_fixture.h"
#include "tests/support/frame_difference.h"
#include "tests/support/screen_harness.h"

namespace {

using set_point_screen_test::Harness;
using testing_support::FrameDifference;
using testing_support::kSecondTick;
using testing_support::kTick200ms;
using testing_support::kTick20ms;
using testing_support::kTick500ms;

const testing_support::ScreenStateReset kVisitReset([] {
    ResetSupply6240WaveVisit();
    g_Supply6240ConfigItem = 0;
});

constexpr int kPasses = 120;  // past a toast and an edit countdown
constexpr int kChangePass = 20;  // after the first readouts were drawn
constexpr int kLaterPass = 60;

void Nothing() {}

// A screen entered with `start`, then `change` (and `key`, when not 0) while it runs, and
// `later` some time after.
struct Case {
    const char* what;
    SCREEN_FUNC screen;
    void (*start)();
    void (*change)();
    std::uint8_t key;
    void (*later)() = Nothing;
    bool chart = false;  // the Wave OSC chart, a history of the readings, is not compared
};

void Readings() {
    g_SetVoltage = 12000;
    g_SetCurrent = 2000;
    g_ProtectVoltage = 5000;
    g_MeasVoltage = 12010;
    g_MeasCurrent = 15000;
    g_QcVoltage = 5000;
    g_QcCurrent = 1000;
    g_Pd1Voltage = 9000;
    g_Pd1Current = 2000;
    g_Pd2Voltage = 0;
    g_Pd2Current = 0;
    g_TIndicator[0] = 0;
    g_TIndicator[1] = 0;
    g_MemoryVolt[1] = 9000;
    g_MemoryCurr[1] = 1000;
}

// The frame after the passes. The Meter serves one tick a pass, the 20 ms one first, so the
// slower ones come on passes of their own.
platform::Canvas LastFrame(SCREEN_FUNC screen, void (*change)(), std::uint8_t key, void (*later)()) {
    Harness h;
    for (int pass = 1; pass < kPasses; ++pass) {
        if (pass % 4 == 1) h.at(pass).ticks(kTick20ms);
        if (pass % 4 == 2) h.at(pass).ticks(kTick200ms | kTick500ms | kSecondTick);
    }
    h.at(kChangePass).then(change);
    if (key != 0) h.at(kChangePass).key(key);
    h.at(kLaterPass).then(later);
    h.at(kPasses).snapshot().stopRun();
    EXPECT_EQ(h.run(screen), 0);
    return h.snapshots().at(0);
}

void ExpectAsEnteredAfter(const Case& c) {
    SCOPED_TRACE(c.what);
    Readings();
    c.start();
    const platform::Canvas changed = LastFrame(c.screen, c.change, c.key, c.later);
    // The state the changes and the key left, entered afresh.
    const platform::Canvas entered = LastFrame(c.screen, Nothing, 0, Nothing);
    EXPECT_EQ(FrameDifference(changed, entered, [&c](int, int y) { return c.chart && y < 262; }), "");
}

void FaultyPorts() {
    g_QcVoltage = 0xFFFF;
    g_QcCurrent = 0xFFFF;
}
void FaultyMainCurrent() { g_MeasCurrent = 0xFFFFFFFF; }
void FaultyMainVoltage() { g_MeasVoltage = 0xFFFF; }
void Indicated() {
    g_TIndicator[0] = 1;
    g_TIndicator[1] = 1;
}

// A reading a faulty device sends can equal what a slot holds before anything is drawn, or
// after an edit or a port's stop: the readout is drawn all the same, as it is when the reading
// comes while the screen runs.
TEST(Supply6240ReadoutRedraw, AReadingEqualToAnEmptiedSlotIsDrawn) {
    const Case cases[] = {
        {"Meter, faulty ports", Supply6240MeterScreen, Nothing, FaultyPorts, 0},
        {"Meter, faulty main current", Supply6240MeterScreen, Nothing, FaultyMainCurrent, 0},
        {"Meter, faulty main voltage", Supply6240MeterScreen, Nothing, FaultyMainVoltage, 0},
        {"Digits, faulty ports", Supply6240DigitsScreen, Nothing, FaultyPorts, 0},
        {"Digits, faulty main current", Supply6240DigitsScreen, Nothing, FaultyMainCurrent, 0},
        {"WattMeter, faulty ports", Supply6240WattMeterScreen, Nothing, FaultyPorts, 0},
        {"WattMeter, faulty main current", Supply6240WattMeterScreen, Nothing, FaultyMainCurrent, 0},
        {"WattMeter, faulty main voltage after an edit", Supply6240WattMeterScreen, FaultyMainVoltage, Nothing,
         KEY_KNOB1_RIGHT},
        {"WattMeter, faulty main current after an edit", Supply6240WattMeterScreen, FaultyMainCurrent, Nothing,
         KEY_KNOB2_RIGHT},
        {"Wave OSC, faulty main current", Supply6240WaveScreen, Nothing, FaultyMainCurrent, 0, Nothing, true},
        {"Wave OSC, faulty main current after an edit", Supply6240WaveScreen, FaultyMainCurrent, Nothing,
         KEY_KNOB2_RIGHT},
        {"Meter, a port stops and starts again at a faulty current", Supply6240MeterScreen, Nothing,
         [] { g_QcCurrent = 0; }, 0, [] { g_QcCurrent = 0xFFFF; }},
        {"Digits, a port stops and starts again at a faulty current", Supply6240DigitsScreen, Nothing,
         [] { g_Pd1Current = 0; }, 0, [] { g_Pd1Current = 0xFFFF; }},
    };
    for (const Case& c : cases) ExpectAsEnteredAfter(c);
}

// The main voltage shows the set voltage while the measured one lies within 20 mV of it (12.010
// V against 12.000 V shows 12.00), and the current likewise: a new set point shows at once.
TEST(Supply6240ReadoutRedraw, ANewSetPointRedrawsTheReadoutThatShowedTheOldOne) {
    const Case cases[] = {
        {"Meter, voltage knob", Supply6240MeterScreen, Nothing, Nothing, KEY_KNOB1_RIGHT},
        {"Digits, voltage knob", Supply6240DigitsScreen, Nothing, Nothing, KEY_KNOB1_LEFT},
        {"Digits, memory recall", Supply6240DigitsScreen, Nothing, Nothing, KEY_F2},
        {"Meter, current knob", Supply6240MeterScreen, [] { g_MeasCurrent = 20005; }, Nothing, KEY_KNOB2_RIGHT},
    };
    for (const Case& c : cases) ExpectAsEnteredAfter(c);
}

TEST(Supply6240ReadoutRedraw, TheTMarkAndTheConfigHeaderFollowTheIndicator) {
    const Case cases[] = {
        {"Meter, indicated", Supply6240MeterScreen, Nothing, Indicated, 0},
        {"Meter, no longer indicated", Supply6240MeterScreen, Indicated, [] { g_TIndicator[1] = 0; }, 0},
        {"Meter, indicated under the needle", Supply6240MeterScreen,
         [] {
             g_MeterScale = 5;
             g_MeasCurrent = 90000;
         },
         Indicated, 0},
        {"Config, indicated", Supply6240ConfigScreen, Nothing, Indicated, 0},
    };
    for (const Case& c : cases) ExpectAsEnteredAfter(c);
}

}  // namespace
