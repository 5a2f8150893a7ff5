// What a picture or a readout shows follows the state it stands for: each case changes a state
// on a screen and expects the picture as a fresh entry in the new state draws it.
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/ossel/charger_screen.h"
#include "screens/ossel/complex_panel.h"
#include "screens/ossel/complex_screen.h"
#include "screens/ossel/config_layout.h"
#include "screens/ossel/config_screen.h"
#include "screens/ossel/digits_layout.h"
#include "screens/ossel/digits_screen.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/wattmeter_screen.h"
#include "screens/ossel/wave_screen.h"
#include "tests/screens/ossel/ossel_fixture.h"
#include "tests/support/frame_difference.h"
#include "tests/support/temp_dir.h"

namespace {

using ossel_test::Harness;
using testing_support::kTick100ms;
using testing_support::kTick200ms;
using testing_support::kTick500ms;

struct Rect {
    int x;
    int y;
    int w;
    int h;
};

struct StateCase {
    const char* name;
    SCREEN_FUNC screen;
    void (*before)();      // the state the screen is entered in
    int pass;              // of the key or change: 1 before the first readouts, 2 after them
    std::uint8_t key;      // or 0
    void (*change)();      // done instead of a key, or null
    void (*after)();       // the state the key or the change leaves, for the fresh entry
    Rect picture;
};

// Past every edit and blink counter.
constexpr int kPasses = 27;

// Every pass raises the readout and blink ticks; the first pass's come with the key or change.
platform::Canvas Drawn(const StateCase& c, bool fresh) {
    Harness h;
    c.before();
    if (fresh) {
        c.after();
    } else if (c.key != 0) {
        h.at(c.pass).key(c.key);
    } else {
        h.at(c.pass).then(c.change);
    }
    for (int pass = 1; pass <= kPasses; ++pass) h.at(pass).ticks(kTick100ms | kTick200ms | kTick500ms);
    h.at(kPasses + 1).snapshot().stopRun();
    h.run(c.screen);
    return h.snapshots().at(0);
}

platform::Canvas Cut(const platform::Canvas& c, const Rect& r) {
    platform::Canvas cut(r.w, r.h, 0);
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) cut.setPixel(x, y, c.getPixel(r.x + x, r.y + y));
    }
    return cut;
}

constexpr std::uint16_t kMemoryVolts = 12000;
constexpr std::uint16_t kMemoryAmps = 2000;

void ComplexMemoriesWithTheOutputOff() {
    g_OsselState.complexView = 2;
    g_OutputOn = 0;
    g_MemoryPairs[0] = kMemoryVolts;
    g_MemoryPairs[1] = kMemoryAmps;
}
void RecalledWithTheOutputOn() {
    g_OutputOn = 1;
    g_SetVoltage = kMemoryVolts;
    g_SetCurrent = kMemoryAmps;
}
void ComplexVoltageFree() { g_KnobLock = 0; }
void ComplexVoltageRaised() { g_SetVoltage = g_SetVoltage + 50; }
void OverRangeOnScale0() {
    g_MeterScale = 0;
    g_MeterChannel = 0;
    g_MainNeedle = 2400;
}
void UprightOnScale0() {
    g_MeterScale = 0;
    g_MeterChannel = 0;
    g_MainNeedle = 200;
}
void OnScale1() { g_MeterScale = 1; }
void DigitsMemoriesBelowTheProtection() {
    g_OsselState.digitsView = 1;
    g_SetVoltage = 3000;
    g_UsbProtectVoltage = 5500;
    g_MemoryPairs[0] = kMemoryVolts;
    g_MemoryPairs[1] = kMemoryAmps;
}
void Recalled() {
    g_SetVoltage = kMemoryVolts;
    g_SetCurrent = kMemoryAmps;
}
void ReadingApartFromTheSetPoint() {
    g_SetVoltage = 5000;
    g_MeasVoltage = 3000;
}
void VoltageRaisedBy100() { g_SetVoltage = 5100; }
void VoltageRaisedBy50() { g_SetVoltage = 5050; }
void DigitsReadingAboveTheSetPoint() {
    g_KnobLock = 0;
    g_SetVoltage = 4900;
    g_MeasVoltage = 5001;
}
void SetPointRaisedNextToTheReading() { g_SetVoltage = 5000; }
// M1 stands 1 mV from the reading, which the readout then shows as the set point.
void ReadingNextToTheMemory(std::uint16_t view) {
    g_SetVoltage = 4000;
    g_MeasVoltage = 5000;
    g_MemoryPairs[0] = 5001;
    g_MemoryPairs[1] = kMemoryAmps;
    g_OsselState.complexView = view;
    g_OsselState.digitsView = view;
}
void ComplexMemoriesNextToTheReading() { ReadingNextToTheMemory(2); }
void DigitsMemoriesNextToTheReading() { ReadingNextToTheMemory(1); }
void RecalledNextToTheReading() {
    g_OutputOn = 1;
    g_SetVoltage = 5001;
    g_SetCurrent = kMemoryAmps;
}
// A value that takes a narrower text than the one before it: "永不息屏" to "  1分钟", and
// "  1Minutes" to "Stay On".
void ChineseScreenStaysOn() {
    g_Language = 1;
    g_OsselState.configItem = ossel::kConfigScreenOff;
    g_ScreenOffMinutes = 0;
}
void ScreenOffAfterAMinute() { g_ScreenOffMinutes = 1; }
void EnglishScreenOffAfterAMinute() {
    g_Language = 0;
    g_OsselState.configItem = ossel::kConfigScreenOff;
    g_ScreenOffMinutes = 1;
}
void ScreenStaysOn() { g_ScreenOffMinutes = 0; }
void QcIdle() { g_QcCurrent = 10; }
void QcBusy() { g_QcCurrent = 100; }

const StateCase kCases[] = {
    {"complex recall switches the output on", OsselComplexScreen, ComplexMemoriesWithTheOutputOff, 2, KEY_F1, nullptr,
     RecalledWithTheOutputOn, {0, 114, 52, 22}},
    {"complex edit arrow gone after the edit", OsselComplexScreen, ComplexVoltageFree, 2, KEY_KNOB2_RIGHT, nullptr,
     ComplexVoltageRaised, {342, 24, 16, 16}},
    {"complex over-range needle after a scale change", OsselComplexScreen, OverRangeOnScale0, 2, KEY_F2, nullptr, OnScale1,
     {0, 0, 320, 124}},
    {"complex upright needle after a scale change", OsselComplexScreen, UprightOnScale0, 2, KEY_F2, nullptr, OnScale1,
     {0, 0, 320, 124}},
    {"digits recall recolours the protection", OsselDigitsScreen, DigitsMemoriesBelowTheProtection, 2, KEY_F1, nullptr,
     Recalled, {8, 176, 48, 49}},
    {"complex voltage after a recall", OsselComplexScreen, ComplexMemoriesNextToTheReading, 2, KEY_F1, nullptr,
     RecalledNextToTheReading, {368, 24, 106, 29}},
    {"digits voltage after a recall", OsselDigitsScreen, DigitsMemoriesNextToTheReading, 2, KEY_F1, nullptr,
     RecalledNextToTheReading, {100, 50, 136, 43}},
    {"digits voltage after a knob step", OsselDigitsScreen, DigitsReadingAboveTheSetPoint, 2, KEY_KNOB2_RIGHT, nullptr,
     SetPointRaisedNextToTheReading, {100, 50, 136, 43}},
    {"wattmeter reading after an edit", OsselWattMeterScreen, ReadingApartFromTheSetPoint, 2, KEY_KNOB2_RIGHT, nullptr,
     VoltageRaisedBy100, {132, 38, 88, 23}},
    {"wave reading after an edit", OsselWaveScreen, ReadingApartFromTheSetPoint, 2, KEY_KNOB2_RIGHT, nullptr,
     VoltageRaisedBy50, {244, 282, 52, 17}},
    {"config value narrower after a step", OsselConfigScreen, ChineseScreenStaysOn, 2, KEY_F4, nullptr,
     ScreenOffAfterAMinute, {296, 176, 144, 16}},
    {"config value narrower after a step down", OsselConfigScreen, EnglishScreenOffAfterAMinute, 2, KEY_F5, nullptr,
     ScreenStaysOn, {296, 176, 144, 16}},
    {"qc port picture once the port is busy", OsselQcScreen, QcIdle, 1, 0, QcBusy, QcBusy, {325, 0, 44, 20}},
};

TEST(OsselStatePictures, APictureChangedOnAScreenIsDrawnAsAFreshEntryDrawsIt) {
    // The Complex screen writes "Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    for (const StateCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(testing_support::FrameDifference(Cut(Drawn(c, false), c.picture), Cut(Drawn(c, true), c.picture)),
                  "");
    }
}

}  // namespace
