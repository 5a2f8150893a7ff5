// A screen that has run for a while, through keys, a moved slider, readings past its charts'
// limits and a few hundred ticks, shows what a fresh draw of its end state shows: no box,
// ghost, stub or mark is left behind by the way it got there.
#include <gtest/gtest.h>

#include <utility>

#include "gfx/text_state.h"
#include "lcd/panel.h"
#include "lcd/pid_controller.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/station826/diag_screen.h"
#include "screens/station826/dual_screen.h"
#include "screens/station826/power_screen.h"
#include "screens/station826/setup_frame.h"
#include "screens/station826/status_screen.h"
#include "screens/station826/temp_screen.h"
#include "screens/station826/user_setup.h"
#include "tests/screens/station826/station826_fixture.h"
#include "tests/support/frame_difference.h"

namespace {

using station826_testing::CountColour;
using station826_testing::Harness;
using station826_testing::Panel;
using testing_support::FrameDifference;
using testing_support::kSecondTick;
using testing_support::kTick200ms;
using testing_support::kTick500ms;

constexpr unsigned kEveryTick = kTick200ms | kTick500ms | kSecondTick;
constexpr int kRunPasses = 400;

// The text colours the screen before left behind: the long run follows red text, the fresh
// draw blue, so a picture that takes its colour from them shows.
void LeaveTextColours(std::uint16_t colour) {
    g_ForeColor = colour;
    g_BackColor = colour;
}

// Keys at the passes given.
void KeysAt(Harness& h, std::initializer_list<std::pair<int, std::uint8_t>> keys) {
    for (const auto& [pass, key] : keys) h.at(pass).key(key);
}

void EveryTickUpTo(Harness& h, int last) {
    for (int pass = 1; pass <= last; ++pass) h.at(pass).ticks(kEveryTick);
}

struct LongRunCase {
    const char* name;
    SCREEN_FUNC screen;
    void (*start)();           // the state both runs start from
    void (*script)(Harness&);  // keys and readings of the long run, well before its last pass
    void (*end)();             // the state the long run ends in
};

platform::Canvas AfterLongRun(const LongRunCase& c, std::uint8_t language) {
    Harness h;
    c.start();
    g_Language = language;
    LeaveTextColours(0xF800);
    EveryTickUpTo(h, kRunPasses - 1);
    c.script(h);
    h.at(kRunPasses).snapshot().stopRun();
    h.run(c.screen);
    EXPECT_FALSE(h.watchdogTripped()) << c.name << ", language " << int{language};
    return h.snapshots().back();
}

platform::Canvas FreshDraw(const LongRunCase& c, std::uint8_t language = 0) {
    Harness h;
    c.start();
    g_Language = language;
    c.end();
    LeaveTextColours(0x001F);
    h.at(1).ticks(kEveryTick);
    h.at(2).ticks(kEveryTick);
    h.at(3).snapshot().stopRun();
    h.run(c.screen);
    return h.snapshots().back();
}

void BothIronsWorking() {
    g_IronState = 3;
    g_Iron2State = 3;
    g_IronTemp = 300;
    g_Iron2Temp = 280;
    g_IronHeaterOn = 1;
    g_IronRunFlag = 1;
    g_PidOutput = 45;
    g_IronIdleCountdown = 100;
    g_Iron2IdleCountdown = 100;
}

void SetReadings(std::uint16_t temp, std::uint16_t temp2, std::uint16_t power) {
    g_IronTemp = temp;
    g_Iron2Temp = temp2;
    g_PidOutput = power;
    g_StateRedraw = 1;
}

// Both irons off and idle, so the GUI hands over to the screen saver; F1 brings it back.
void RestUntilF1(Harness& h, int pass) {
    h.at(pass).then([] {
        g_IronState = 1;
        g_Iron2State = 1;
        g_IronIdleCountdown = 0;
        g_Iron2IdleCountdown = 0;
        g_StateRedraw = 1;
    });
    h.at(pass + 30).key(KEY_F1);
    h.at(pass + 32).then([] {
        BothIronsWorking();
        g_StateRedraw = 1;
    });
}

// The set temperature: 300 up by one (the marker moves), up to a step (310), down to one
// (300), then three times up by one; the last of them leaves the marker where it was.
void SetTemperatureKeys(Harness& h, int from) {
    KeysAt(h, {{from, KEY_F3}, {from + 10, KEY_F6}, {from + 20, KEY_F5}, {from + 30, KEY_F3}, {from + 40, KEY_F3}});
    h.at(from + 45).then([] { SetReadings(320, 270, 40); });
    h.at(from + 50).key(KEY_F3);
}

void TempStart() {
    BothIronsWorking();
    g_SetTemp = 300;
}
void TempScript(Harness& h) {
    h.at(20).then([] { SetReadings(520, 280, 150); });
    SetTemperatureKeys(h, 100);
}
void TempEnd() {
    g_SetTemp = 303;
    SetReadings(320, 270, 40);
}

void PowerScript(Harness& h) {
    RestUntilF1(h, 20);
    SetTemperatureKeys(h, 100);
    h.at(200).then([] { SetReadings(560, 280, 100); });
    h.at(210).then([] { g_PidOutput = 20; });
    h.at(220).then([] { g_PidOutput = 45; });
    h.at(230).then([] {
        g_IronState = 4;
        g_IronStandSeconds = 42;
        g_StateRedraw = 1;
    });
    h.at(240).then([] {
        g_IronState = 3;
        SetReadings(320, 270, 45);
    });
}
void PowerEnd() {
    g_SetTemp = 303;
    SetReadings(320, 270, 45);
}

void SetDiagReadings(std::uint16_t temp, std::uint16_t raw, std::uint16_t millivolts) {
    g_IronTemp = temp;
    g_IronSensorRaw = raw;
    g_StationVoltage1 = millivolts;
}
void DiagScript(Harness& h) {
    KeysAt(h, {{10, KEY_F2}, {20, KEY_F3}, {30, KEY_F6_HOLD}});
    h.at(40).then([] { SetDiagReadings(999, 4095, 30000); });
    h.at(200).then([] { SetDiagReadings(318, 1234, 24012); });
}
void DiagEnd() { SetDiagReadings(318, 1234, 24012); }

// Both sliders moved, preset mode in and out, the irons past both ends of their rings, a
// pause in the saver, then the second iron resting in its stand.
void StatusScript(Harness& h) {
    KeysAt(h, {{10, KEY_F3}, {20, KEY_F4_HOLD}, {30, KEY_F5}, {40, KEY_F6_HOLD}, {50, KEY_F2}, {60, KEY_F3}, {70, KEY_F2}});
    h.at(80).then([] { SetReadings(520, 20, 45); });
    RestUntilF1(h, 100);
    KeysAt(h, {{150, KEY_F3_HOLD}, {160, KEY_F5_HOLD}});
    h.at(170).then([] {
        SetReadings(318, 276, 45);
        g_Iron2State = 4;
        g_Iron2StandSeconds = 42;
    });
}
void StatusStart() {
    BothIronsWorking();
    g_SetTemp = 300;
    g_IronSetTemp = 280;
}
void StatusEnd() {
    SetReadings(318, 276, 45);
    g_Iron2State = 4;
    g_Iron2StandSeconds = 42;
    g_SetTemp = 260;
    g_IronSetTemp = 290;
    g_PresetIndex = 1;
}

// A curve reading of `t` pushed in front of both irons' curves, as the control side does.
void PushCurves(std::uint16_t t) {
    for (auto* curve : {g_IronTempCurve, g_Iron2TempCurve}) {
        for (int i = 47; i > 0; --i) curve[i] = static_cast<std::uint16_t>(curve[i - 1]);
        curve[0] = t;
    }
}
void DualStart() {
    BothIronsWorking();
    for (int i = 0; i < 48; ++i) {
        g_IronTempCurve[i] = 300;
        g_Iron2TempCurve[i] = 300;
    }
}
// A pulse to 690 degrees, far above the grid, that passes through the whole curve and out.
void DualScript(Harness& h) {
    for (int pass = 10; pass < 300; ++pass) {
        const std::uint16_t t = pass >= 100 && pass < 106 ? 690 : 300;
        h.at(pass).then([t] { PushCurves(t); });
    }
}
void DualEnd() {}

// Down to the sleep temperature and up, back to a flag, on to the last page, back across a
// page and forward again, with values changed on the way.
void SetupScript(Harness& h) {
    for (int i = 0; i < 7; ++i) {
        h.at(10 + i).key(KEY_F4);
        h.at(50 + i).key(KEY_F4);
    }
    KeysAt(h, {{20, KEY_F5}, {30, KEY_F3}, {31, KEY_F3}, {40, KEY_F6}, {60, KEY_F5}, {70, KEY_F3}, {80, KEY_F6},
               {90, KEY_F4}});
}
void SetupEnd() {
    g_SetupItem = 12;
    g_SleepTemp = 210;
    g_TempSetSave = 1;
    g_ScreenIndex = 1;
    g_BeepOn = 0;
}

const LongRunCase kCases[] = {
    {"temperature", Station826TempScreen, TempStart, TempScript, TempEnd},
    {"power", Station826PowerScreen, TempStart, PowerScript, PowerEnd},
    {"diagnostics", Station826DiagScreen, TempStart, DiagScript, DiagEnd},
    {"status", Station826StatusScreen, StatusStart, StatusScript, StatusEnd},
    {"status-b", Station826StatusScreenB, StatusStart, StatusScript, StatusEnd},
    {"dual", Station826DualScreen, DualStart, DualScript, DualEnd},
    {"user setup", Station826UserSetup, TempStart, SetupScript, SetupEnd},
};

TEST(Station826LongRunTest, EveryScreenEndsAsAFreshDrawOfItsEndState) {
    for (const std::uint8_t language : {0, 1}) {
        for (const LongRunCase& c : kCases) {
            EXPECT_EQ(FrameDifference(AfterLongRun(c, language), FreshDraw(c, language)), "")
                << c.name << ", language " << int{language};
        }
    }
}

TEST(Station826LongRunTest, TheSetTemperatureStandsOnBlack) {
    const platform::Canvas panel = FreshDraw(kCases[0]);
    EXPECT_EQ(CountColour(panel, 228, 56, 48, 16, Panel(0x4228)), 0);
    EXPECT_GT(CountColour(panel, 228, 56, 48, 16, Panel(0x0000)), 0);
}

// The band, its rule, the gradient line and the title: the diagnostics screen blacks out the
// strip below them.
TEST(Station826LongRunTest, TheDiagnosticsHeaderIsThePowerScreens) {
    const platform::Canvas power = FreshDraw(kCases[1]);
    const platform::Canvas diag = FreshDraw(kCases[2]);
    int differing = 0;
    for (int y = 0; y < 27; ++y) {
        for (int x = 0; x < 320; ++x) differing += power.getPixel(x, y) == diag.getPixel(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
