// After a change on a Drell screen, what it shows equals the same state drawn afresh: the
// screen entered again on a black panel.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "lcd/sample_history.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/drell/charger_test_layout.h"
#include "screens/drell/charger_test_screen.h"
#include "screens/drell/digital_screen.h"
#include "screens/drell/drell_screen_state.h"
#include "screens/drell/multimeter_screen.h"
#include "screens/drell/needle_meter_screen.h"
#include "screens/drell/needle_wave_screen.h"
#include "screens/drell/wattmeter_screen.h"
#include "screens/drell/wave_osc_screen.h"
#include "tests/screens/drell/drell_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using drell_test::Harness;
using testing_support::kSecondTick;
using testing_support::kTick100ms;
using testing_support::kTick200ms;
using testing_support::kTick20ms;
using testing_support::kTick500ms;

// The screens' own ticks, without the 20 and 50 ms ones that move needles and traces.
constexpr unsigned kReadoutTicks = kTick100ms | kTick200ms | kTick500ms | kSecondTick;

// A script of passes: each call takes the next one.
class Script {
public:
    explicit Script(Harness& h) : h_(h) {}
    Script& key(std::uint8_t code) {
        h_.at(next_++).key(code);
        return *this;
    }
    Script& ticks(unsigned mask, int passes = 1) {
        for (int k = 0; k < passes; ++k) h_.at(next_++).ticks(mask);
        return *this;
    }
    Script& then(std::function<void()> action) {
        h_.at(next_++).then(std::move(action));
        return *this;
    }
    int next() const { return next_; }

private:
    Harness& h_;
    int next_ = 1;
};

struct Rect {
    int x, y, w, h;
};

struct Case {
    const char* what;
    SCREEN_FUNC screen;
    std::function<void()> state;
    std::function<void(Script&)> use;
    Rect region;
    unsigned freshTicks = kReadoutTicks;  // the ticks the fresh draw is given, one a pass
};

// The last frame of the use, and the fresh draw of the state it left.
std::pair<platform::Canvas, platform::Canvas> UsedAndFresh(const Case& c) {
    Harness h;
    c.state();
    Script script(h);
    c.use(script);
    h.at(script.next()).snapshot().stopRun();
    EXPECT_EQ(h.run(c.screen), 0);
    drell_test::Clear(0, 0, 800, 480);
    // One flag a pass: a screen that serves the first raised flag of its chain serves each.
    int pass = h.passes() + 1;
    for (const unsigned flag : {kTick20ms, kTick100ms, kTick200ms, kTick500ms, kSecondTick}) {
        if ((c.freshTicks & flag) != 0) h.at(pass++).ticks(flag);
    }
    h.at(pass).snapshot().stopRun();
    EXPECT_EQ(h.run(c.screen), 0);
    return {h.snapshots().at(0), h.snapshots().at(1)};
}

void Nothing() {}

const Case kCases[] = {
    {"the Needle/Wave trace frame after the scale key went round", DrellNeedleWaveScreen,
     [] { g_MeterScale = 2; },
     [](Script& s) {
         for (int k = 0; k < 7; ++k) s.key(KEY_F3).ticks(kTick100ms, 6);
     },
     {0, 182, 640, 264}},
    {"the MultiMeter header after a function key", DrellMultiMeterScreen,
     [] {
         g_TesterReady = 1;
         g_TesterMode = 3;
     },
     [](Script& s) { s.key(KEY_F2); }, {150, 0, 400, 104}},
    {"the MultiMeter's bars after the tester's function went back to none", DrellMultiMeterScreen,
     [] {
         g_TesterFunction = 2;
         g_TesterValue = 500;
     },
     [](Script& s) { s.ticks(kTick100ms).then([] { g_TesterFunction = 0; }).ticks(kTick100ms); }, {0, 0, 800, 420}},
    {"a Digital set voltage whose point moved", DrellDigitalScreen,
     [] {
         g_SetVoltage = 10000;
         g_SubMode = 1;
         g_MemoryVolt[0] = 1;
     },
     [](Script& s) { s.key(KEY_F2).ticks(kTick100ms, 6); }, {12, 48, 298, 96}},
    {"the WattMeter current knob locked and freed", DrellWattMeterScreen, Nothing,
     [](Script& s) { s.key(KEY_KNOB2_HOLD).key(KEY_KNOB2_HOLD); }, {247, 140, 170, 37}},
    {"two soft keys one after the other", DrellDigitalScreen, Nothing,
     [](Script& s) { s.key(KEY_F3).key(KEY_F4).ticks(kTick100ms, 6); }, {0, 438, 800, 42}},
    {"a port voltage 2 mV off", DrellDigitalScreen, [] { g_QcVoltage = 5000; },
     [](Script& s) { s.ticks(kTick500ms).then([] { g_QcVoltage = 5002; }).ticks(kTick500ms); }, {86, 348, 68, 16}},
    {"a QC port with no voltage falling idle", DrellDigitalScreen,
     [] {
         g_QcVoltage = 0;
         g_QcCurrent = 11;
     },
     [](Script& s) { s.ticks(kTick500ms).then([] { g_QcCurrent = 10; }).ticks(kTick500ms); }, {0, 340, 230, 96}},
    {"the QC/PD Test time axis after browsing and holding", DrellChargerTestScreen,
     [] { g_DrellState.chargerPort = 0; },
     [](Script& s) { s.key(KEY_KNOB1_LEFT).key(KEY_F5); }, {36, 334, 460, 16}},
    {"a WattMeter memory stored with F5 held", DrellWattMeterScreen,
     [] {
         g_SubMode = 1;
         g_MemoryVolt[3] = 1000;
         g_MemoryCurr[3] = 1000;
     },
     [](Script& s) { s.key(KEY_F5_HOLD).ticks(kTick100ms, 6); }, {0, 438, 800, 42}},
    {"a measured voltage near the set point when the set point moves", DrellWattMeterScreen,
     [] { g_MeasVoltage = 12010; },
     [](Script& s) { s.ticks(kTick500ms).key(KEY_KNOB1_RIGHT).ticks(kTick500ms); }, {432, 68, 130, 38}},
    {"the NeedleMeter low-current set point", DrellNeedleMeterScreen, [] { g_DrellCurrentMode = 1; },
     [](Script& s) { s.key(KEY_F7).key(KEY_F7); }, {690, 330, 100, 36}},
    // A voltage overload keeps its unit, which the wide overload box covers on this screen.
    {"a Digital tester voltage after an overload", DrellDigitalScreen,
     [] {
         g_TesterFunction = 3;
         g_TesterValue = 100000;
     },
     [](Script& s) { s.ticks(kTick200ms).then([] { g_TesterValue = 5000; }).ticks(kTick200ms); },
     {642, 360, 130, 40}},
};

TEST(DrellFreshDraw, AChangedScreenShowsWhatAFreshDrawOfItsStateShows) {
    // The NeedleMeter and QC/PD Test screens write "MV_Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto [used, fresh] = UsedAndFresh(c);
        EXPECT_TRUE(drell_test::SameRegion(used, fresh, c.region.x, c.region.y, c.region.w, c.region.h));
    }
    g_TesterReady = 0;
    g_TesterFunction = 0;
    g_TesterValue = 0;
}

// The grid belongs to the plot: a trace drawn again leaves the voltage band as the layout drew it.
TEST(DrellFreshDraw, TheWaveTraceLeavesTheVoltageBandAlone) {
    const Case c{"", DrellWaveScreen, Nothing, [](Script& s) { s.ticks(kTick20ms, 3); }, {760, 10, 40, 360}, 0};
    const auto [traced, layout] = UsedAndFresh(c);
    EXPECT_TRUE(drell_test::SameRegion(traced, layout, 760, 10, 40, 360));
}

}  // namespace
