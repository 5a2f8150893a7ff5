// A key or a device change while the main screen runs: the screen must then look as a fresh
// draw of the state it ended in.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/fenn48/layout.h"
#include "screens/fenn48/main_screen.h"
#include "tests/screens/fenn48/fenn48_fixture.h"
#include "tests/support/frame_difference.h"

namespace {

using namespace fenn48;
using fenn48_testing::Harness;
using testing_support::kTick200ms;

struct Change {
    const char* name;
    std::function<void()> before;  // the state the screen starts in
    std::function<void()> after;   // what the device changes while it runs
    std::vector<std::uint8_t> keys = {};
};

// Keys one a pass, then enough blink steps for any blink to end.
platform::Canvas ChangedFrame(const Change& change) {
    Harness h;
    change.before();
    int pass = 1;
    h.at(pass++).then(change.after);
    for (const std::uint8_t key : change.keys) h.at(pass++).key(key).ticks(kTick200ms);
    for (int blink = 0; blink < 6; ++blink) h.at(pass++).ticks(kTick200ms);
    h.at(pass).snapshot().stopRun();
    h.run(Fenn48MainScreen);
    return h.snapshots().at(0);
}

// The harness writes the station's defaults; the fresh draw takes the changed state instead.
platform::Canvas FreshFrame() {
    const FENN48_SETTINGS settings = g_Fenn48Settings;
    const FENN48_READINGS readings = g_Fenn48Readings;
    const int channel = g_Fenn48Channel;
    Harness h;
    g_Fenn48Settings = settings;
    g_Fenn48Readings = readings;
    g_Fenn48Channel = channel;
    h.at(1).snapshot().stopRun();
    h.run(Fenn48MainScreen);
    return h.snapshots().at(0);
}

TEST(Fenn48StateChangeTest, TheScreenShowsEveryChange) {
    const std::vector<Change> changes = {
        {"preset key during another slot's blink", [] {}, [] {}, {KEY_F2, KEY_F2 + 100, KEY_F3}},
        {"preset key during the caption's blink", [] {}, [] {}, {KEY_F1, KEY_F1 + 100, KEY_F5_HOLD}},
        {"gun mark cleared",
         [] { g_Fenn48Readings.gunMark[0] = 1; },
         [] {
             g_Fenn48Readings.gunMark[0] = 0;
             g_Fenn48Readings.changed[kCha] = 1;
         }},
        {"gun B mark raised", [] {},
         [] {
             g_Fenn48Readings.gunMark[1] = 1;
             g_Fenn48Readings.changed[kChb] = 1;
         }},
        {"both irons switched by F6", [] { g_Fenn48Readings.ironWork[1] = 1; }, [] {}, {KEY_F6}},
        {"iron switched off by the device", [] { g_Fenn48Readings.ironWork[0] = 1; },
         [] { g_Fenn48Readings.ironWork[0] = 0; }},
        {"iron temperature turned white", [] {}, [] { g_Fenn48Readings.tempState[0] = 2; }},
        {"iron temperature turned red", [] { g_Fenn48Readings.tempState[1] = 2; },
         [] { g_Fenn48Readings.tempState[1] = 0; }},
        // A store writes the settings while the screen runs.
        {"iron set point written", [] {}, [] { g_Fenn48Settings.ironSetTemp[0] = 99; }},
        {"iron lock written", [] {}, [] { g_Fenn48Settings.ironLock[1] = 1; }},
        {"iron lock cleared", [] { g_Fenn48Settings.ironLock[0] = 1; }, [] { g_Fenn48Settings.ironLock[0] = 0; }},
        {"gun set point written", [] {}, [] { g_Fenn48Settings.gun[1].setTemp = 55; }},
        {"air written", [] {}, [] { g_Fenn48Settings.gun[0].air = 5; }},
        {"iron preset written", [] {}, [] { g_Fenn48Settings.ironPresets[0][2] = 9; }},
        {"gun preset written with its gun selected", [] { g_Fenn48Channel = kChb; },
         [] { g_Fenn48Settings.gun[1].presets[1].air = 100; }},
    };
    for (const Change& change : changes) {
        const platform::Canvas changed = ChangedFrame(change);
        EXPECT_EQ(testing_support::FrameDifference(changed, FreshFrame()), "") << change.name;
    }
}

}  // namespace
