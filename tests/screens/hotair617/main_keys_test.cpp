/*
 * Checks what ServeHotAir617MainKey does with a key on the main screens and on the curve: the
 * settings it changes, the parts it redraws, its beeps, its result and whether a save is
 * scheduled. No panel is involved, since the screen is a set of draw functions that each append a
 * letter to g_draws. A table covers single keys from a known start, and the tests after it cover
 * presets, locks and marks, where the state after one key matters to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/hotair617/key_codes.h"
#include "screens/hotair617/main_keys.h"
#include "screens/hotair617/presets.h"
#include "screens/hotair617/program_defaults.h"
#include "tests/support/recording_services.h"

namespace {

// Global because the draw lambdas capture nothing. The letters keep the order of the calls, so
// "LT" means the lock marks first and then the set temperature.
std::string g_draws;

// The preset number is zero-based, so storing into M1 records "P0".
const HotAir617MainKeyScreen kMainScreen = {
    .curve = false,
    .drawSetTemp = [] { g_draws += 'T'; },
    .drawAir = [] { g_draws += 'A'; },
    .drawPreset = [](std::size_t preset) { g_draws += 'P' + std::to_string(preset); },
    .drawLockMarks = [] { g_draws += 'L'; },
    .drawStatusSign = [] { g_draws += 'S'; },
};

// Has no functions for the lock marks and the status sign, and the curve cases accordingly expect
// neither "L" nor "S". A key that draws either on the main screens has to check for the curve
// first.
const HotAir617MainKeyScreen kCurveScreen = {
    .curve = true,
    .drawSetTemp = kMainScreen.drawSetTemp,
    .drawAir = kMainScreen.drawAir,
    .drawPreset = kMainScreen.drawPreset,
};

enum class On { kMain, kCurve };

// temp and air are given in full even where the key leaves them alone, so an unwanted change fails
// as well. setUp states only what differs from the fixture's start.
struct Case {
    const char* what;
    On on;
    void (*setUp)();
    std::uint8_t key;
    std::int32_t result;
    std::int32_t temp;  // set temperature and air afterwards
    std::int32_t air;
    const char* draws;
    // Beeps of this key alone; the recorder also holds those of earlier cases.
    int beeps;
    // Turning a knob at its end still counts: at 500 a step right leaves 500 but redraws and sets
    // the delay. The air knob on the curve changes the air from 50 to 51 and does not set it.
    bool saves;  // g_SaveDelay set to 10
};

// From the defaults: 350 degrees, 50 % air, M1 (250, 50), M2 (300, 30), M3 (350, 20).
const Case kCases[] = {
    {"recall M1 redraws both", On::kMain, [] {}, KEY_F1, 0, 250, 50, "TA", 0, false},
    {"recall of equal settings draws nothing", On::kMain, [] { g_HotAirSetTemp = 300; g_HotAirSetAir = 30; }, KEY_F2,
     0, 300, 30, "", 0, false},
    {"recall M3 on the curve", On::kCurve, [] {}, KEY_F3, 0, 350, 20, "TA", 0, false},
    {"store into M1", On::kMain, [] {}, KEY_F1_HOLD, 0, 350, 50, "P0", 0, false},
    {"store of an equal preset draws nothing", On::kMain, [] { g_HotAirSetTemp = 350; g_HotAirSetAir = 20; },
     KEY_F3_HOLD, 0, 350, 20, "", 0, false},
    {"F4 leaves for the setup", On::kMain, [] {}, KEY_F4, 1, 350, 50, "", 0, false},
    {"F4 held leaves on the curve", On::kCurve, [] {}, KEY_F4_HOLD, 1, 350, 50, "", 0, false},
    {"upper knob right", On::kMain, [] {}, KEY_KNOB1_RIGHT, 0, 351, 50, "T", 0, true},
    {"upper knob stops at 500", On::kMain, [] { g_HotAirSetTemp = 500; }, KEY_KNOB1_RIGHT, 0, 500, 50, "T", 0, true},
    {"upper knob stops at 50", On::kMain, [] { g_HotAirSetTemp = 50; }, KEY_KNOB1_LEFT, 0, 50, 50, "T", 0, true},
    {"temperature lock holds the knob", On::kMain, [] { g_HotAirTempLock = 1; }, KEY_KNOB1_LEFT, 0, 350, 50, "", 0,
     false},
    {"the curve ignores the temperature lock", On::kCurve, [] { g_HotAirTempLock = 1; }, KEY_KNOB1_LEFT, 0, 349, 50,
     "T", 0, true},
    {"lower knob stops at 100", On::kMain, [] { g_HotAirSetAir = 100; }, KEY_KNOB2_RIGHT, 0, 350, 100, "A", 0, true},
    {"lower knob stops at 0", On::kMain, [] { g_HotAirSetAir = 0; }, KEY_KNOB2_LEFT, 0, 350, 0, "A", 0, true},
    {"air lock holds the knob", On::kMain, [] { g_HotAirAirLock = 1; }, KEY_KNOB2_RIGHT, 0, 350, 50, "", 0, false},
    {"the curve's air knob keeps the store alone", On::kCurve, [] { g_HotAirAirLock = 1; }, KEY_KNOB2_RIGHT, 0, 350,
     51, "A", 0, false},
    {"run state 2 becomes 3", On::kMain, [] { g_HotAirRunState = 2; }, KEY_KNOB1_PUSH, 0, 350, 50, "S", 1, false},
    {"run state 3 becomes 2 on the curve", On::kCurve, [] { g_HotAirRunState = 3; }, KEY_KNOB1_PUSH, 0, 350, 50, "",
     1, false},
    {"run state 0 is silent", On::kMain, [] {}, KEY_KNOB1_PUSH, 0, 350, 50, "", 0, false},
    {"temperature lock toggles", On::kMain, [] {}, KEY_KNOB1_HOLD, 0, 350, 50, "LT", 0, true},
    {"air lock toggles", On::kMain, [] {}, KEY_KNOB2_HOLD, 0, 350, 50, "LA", 0, true},
    {"the curve has no lock toggles", On::kCurve, [] {}, KEY_KNOB2_HOLD, 0, 350, 50, "", 0, false},
    {"event raises air 3 to 5", On::kMain, [] { g_HotAirSetAir = 3; }, KEY_HOTAIR_AIR_MIN, 0, 350, 5, "SA", 1, false},
    {"event leaves air 7", On::kMain, [] { g_HotAirSetAir = 7; }, KEY_HOTAIR_AIR_MIN, 0, 350, 7, "S", 1, false},
    {"event raises air on the curve", On::kCurve, [] { g_HotAirSetAir = 3; }, KEY_HOTAIR_AIR_MIN, 0, 350, 5, "A", 1,
     false},
    {"status event", On::kMain, [] {}, KEY_HOTAIR_EVENT, 0, 350, 50, "S", 1, false},
    {"cool-down leaves with 2", On::kCurve, [] {}, KEY_HOTAIR_COOL, 2, 350, 50, "", 0, false},
};

class HotAir617MainKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        HotAir617WriteDefaults();
        g_HotAirTempLock = 0;
        g_HotAirAirLock = 0;
        g_HotAirRunState = 0;
        // Starts at 1 so that a key which clears the mark can be seen to do so.
        g_HotAirAirMark = 1;
        // Starts at 0 so that 10 afterwards can only come from the key.
        g_SaveDelay = 0;
        g_draws.clear();
    }
    testing_support::RecordingTone tone_;
};

TEST_F(HotAir617MainKeysTest, KeysOfTheMainScreens) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // GoogleTest runs SetUp once for the whole table, so it is repeated here. Otherwise the
        // 250 degrees recalled by the first case, or a preset stored by a later one, would carry
        // over. The order matters too: the case's own setUp has to come second, or the defaults
        // would overwrite it.
        SetUp();
        c.setUp();
        // tone_ lives as long as the fixture and SetUp does not clear it, so the beeps are counted
        // as a difference.
        const std::size_t beepsBefore = tone_.tones().size();
        const auto& screen = c.on == On::kCurve ? kCurveScreen : kMainScreen;
        EXPECT_EQ(ServeHotAir617MainKey(c.key, screen), c.result);
        EXPECT_EQ(g_HotAirSetTemp, c.temp);
        EXPECT_EQ(g_HotAirSetAir, c.air);
        EXPECT_EQ(g_draws, c.draws);
        EXPECT_EQ(tone_.tones().size() - beepsBefore, static_cast<std::size_t>(c.beeps));
        EXPECT_EQ(g_SaveDelay, c.saves ? 10 : 0);
    }
}

TEST_F(HotAir617MainKeysTest, StoreCopiesTheSettingsIntoThePreset) {
    g_HotAirSetTemp = 420;
    g_HotAirSetAir = 70;
    ServeHotAir617MainKey(KEY_F2_HOLD, kMainScreen);
    // F2 held writes preset 1, which is M2. Preset 0 keeps its default 250, so the store did not
    // touch its neighbour.
    EXPECT_EQ(HotAirPresetTemp(1), 420);
    EXPECT_EQ(HotAirPresetAir(1), 70);
    EXPECT_EQ(HotAirPresetTemp(0), 250);
}

TEST_F(HotAir617MainKeysTest, LocksToggleOffTheCurveOnly) {
    ServeHotAir617MainKey(KEY_KNOB1_HOLD, kCurveScreen);
    ServeHotAir617MainKey(KEY_KNOB2_HOLD, kCurveScreen);
    // Both locks are still open after two holds on the curve, so the toggles below start from 0.
    EXPECT_EQ(g_HotAirTempLock, 0);
    EXPECT_EQ(g_HotAirAirLock, 0);
    ServeHotAir617MainKey(KEY_KNOB1_HOLD, kMainScreen);
    ServeHotAir617MainKey(KEY_KNOB2_HOLD, kMainScreen);
    EXPECT_EQ(g_HotAirTempLock, 1);
    EXPECT_EQ(g_HotAirAirLock, 1);
    // SetUp left the mark at 1; it is 0 once the air lock has been switched on.
    EXPECT_EQ(g_HotAirAirMark, 0);
    ServeHotAir617MainKey(KEY_KNOB1_HOLD, kMainScreen);
    EXPECT_EQ(g_HotAirTempLock, 0);
}

TEST_F(HotAir617MainKeysTest, RunStateTogglesBetweenTwoAndThree) {
    // Has to start from 2, because the push does nothing in state 0.
    g_HotAirRunState = 2;
    ServeHotAir617MainKey(KEY_KNOB1_PUSH, kMainScreen);
    EXPECT_EQ(g_HotAirRunState, 3);
    ServeHotAir617MainKey(KEY_KNOB1_PUSH, kCurveScreen);
    EXPECT_EQ(g_HotAirRunState, 2);
}

TEST_F(HotAir617MainKeysTest, AirChangesClearTheFanMarkExceptOnTheCurve) {
    // Follows the mark from 1. The push toggles it on both kinds of screen, to 0 and back to 1.
    // The air knob then leaves it at 1 on the curve and clears it on the main screen.
    ServeHotAir617MainKey(KEY_KNOB2_PUSH, kCurveScreen);
    EXPECT_EQ(g_HotAirAirMark, 0);
    ServeHotAir617MainKey(KEY_KNOB2_PUSH, kMainScreen);
    EXPECT_EQ(g_HotAirAirMark, 1);
    ServeHotAir617MainKey(KEY_KNOB2_LEFT, kCurveScreen);
    EXPECT_EQ(g_HotAirAirMark, 1);
    ServeHotAir617MainKey(KEY_KNOB2_LEFT, kMainScreen);
    EXPECT_EQ(g_HotAirAirMark, 0);
}

}  // namespace
