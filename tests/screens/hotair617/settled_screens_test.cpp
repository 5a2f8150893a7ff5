// A station's screen runs for hours: after keys, readings past the chart's limits and
// hundreds of ticks it must look as a fresh draw of the state it ended in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "platform/canvas.h"
#include "screens/common/key_codes.h"
#include "screens/hotair617/cool_down.h"
#include "screens/hotair617/curve_screen.h"
#include "screens/hotair617/factory_adjust.h"
#include "screens/hotair617/key_codes.h"
#include "screens/hotair617/set_screen.h"
#include "screens/hotair617/simple_screen.h"
#include "screens/hotair617/standard_screen.h"
#include "screens/hotair617/user_setup.h"
#include "tests/support/frame_difference.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::kSecondTick;
using testing_support::kTick100ms;
using testing_support::kTick20ms;
using testing_support::kTick500ms;
using testing_support::ScreenHarness;

constexpr unsigned kEveryTick = kTick20ms | kTick100ms | kTick500ms | kSecondTick;
constexpr int kPasses = 400;
// With 400 passes this gives samples 1 to 79, taken at passes 5 to 395.
constexpr int kPassesPerHalfSecond = 5;

// A picture that changes on every tick by design, so it is left out of the comparison.
struct Cell {
    int x, y, w, h;
    // Left and top edges belong to the cell, right and bottom ones do not: {8, 8, 32, 16} holds x
    // 8 to 39 and y 8 to 23.
    bool holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Case {
    const char* name;
    SCREEN_FUNC screen;
    std::vector<std::uint8_t> keys;  // one every 10 passes
    std::vector<Cell> animated;
    void (*prepare)() = nullptr;  // settings of this screen's own before it runs
};

// Newest sample first, as the simulation keeps the histories.
template <typename History>
void ShiftIn(History& history, std::uint16_t value) {
    // Walks from the oldest entry down, so each value is copied before its slot is overwritten;
    // going up would spread one value over the whole history.
    for (std::size_t k = std::size(history) - 1; k > 0; --k) history[k] = history[k - 1];
    history[0] = value;
}

// Up from room temperature past the chart's top (550), then down below 100.
std::uint16_t AirTempAt(int halfSecond) {
    // The two slopes meet at sample 20: 19 gives 609, 20 gives 640 and 39 gives 89.
    const int up = 20 + 31 * halfSecond;
    return static_cast<std::uint16_t>(halfSecond < 20 ? up : 640 - 29 * (halfSecond - 20));
}

void TakeSample(int halfSecond) {
    // The reading and its history take the same value, so the number on a screen and the newest
    // point of its curve agree.
    g_HotAirTemp = AirTempAt(halfSecond);
    g_HotAirExtTemp = static_cast<std::uint16_t>(25 + 7 * halfSecond);
    ShiftIn(g_HotAirTempCurve, g_HotAirTemp);
    ShiftIn(g_HotAirExtCurve, g_HotAirExtTemp);
}

platform::Canvas SettledFrame(const Case& c) {
    ScreenHarness h{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
    for (int pass = 1; pass < kPasses; ++pass) {
        auto& step = h.at(pass);
        step.ticks(kTick20ms | (pass % 10 == 0 ? kSecondTick : 0u));
        if (pass % kPassesPerHalfSecond == 0) {
            // Repeats the 20 ms and second bits of the call above, so these passes carry all their
            // ticks whether a second call adds to the first or replaces it.
            step.ticks(kTick20ms | kTick100ms | kTick500ms | (pass % 10 == 0 ? kSecondTick : 0u));
            // The half-second number is captured by value because the step runs after this loop
            // has ended.
            step.then([halfSecond = pass / kPassesPerHalfSecond] { TakeSample(halfSecond); });
        }
        const auto key = static_cast<std::size_t>(pass / 10);
        // Key k falls on pass 10k + 3, between samples, so no key shares a pass with a new
        // reading.
        if (pass % 10 == 3 && key < c.keys.size()) step.key(c.keys[key]);
    }
    // No sample is taken here: one pass with every tick lets the screen catch up with sample 79
    // before the snapshot a pass later.
    h.at(kPasses).ticks(kEveryTick);
    h.at(kPasses + 1).snapshot().stopRun();
    h.run(c.screen);
    return h.snapshots().at(0);
}

// The harness resets the language with the runtime state; the settled run may have changed it.
platform::Canvas FreshFrame(const Case& c) {
    const std::uint8_t language = g_Language;
    ScreenHarness h{g_LcdPortHotAir617, PresentLcdPyrrin, 480, 320};
    g_Language = language;
    h.at(1).ticks(kEveryTick);
    h.at(2).snapshot().stopRun();
    h.run(c.screen);
    return h.snapshots().at(0);
}

class HotAir617SettledScreenTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        g_Readings.reset();
        g_HotAirSetTemp = 350;
        g_HotAirSetAir = 50;
        g_HotAirTempLock = 0;
        g_HotAirAirLock = 0;
        g_HotAirRunState = 2;
        g_HotAirSetScreenTemp = 96;
        // Fills the newest entries of both histories with 20 and 25, so a curve starts flat
        // instead of from an earlier case's samples.
        for (int i = 0; i < 48; ++i) TakeSample(0);
    }
};

TEST_P(HotAir617SettledScreenTest, LooksAsAFreshDrawOfTheStateItEndedIn) {
    const Case& c = GetParam();
    if (c.prepare != nullptr) c.prepare();
    // The settled run must come first: it leaves its final readings and settings in the globals,
    // and the fresh run draws from them.
    const platform::Canvas settled = SettledFrame(c);
    const platform::Canvas fresh = FreshFrame(c);
    const auto animated = [&](int x, int y) {
        return std::any_of(c.animated.begin(), c.animated.end(), [&](const Cell& cell) { return cell.holds(x, y); });
    };
    EXPECT_EQ(testing_support::FrameDifference(settled, fresh, animated), "");
}

// The last of the eleven keys comes at pass 103, which leaves nearly 300 passes in which only
// ticks and readings work on the picture.
const std::vector<std::uint8_t> kMainKeys = {KEY_KNOB1_RIGHT, KEY_KNOB1_RIGHT, KEY_KNOB2_LEFT, KEY_F2,
                                             KEY_KNOB1_LEFT,  KEY_KNOB2_RIGHT, KEY_F1_HOLD,    KEY_KNOB1_PUSH,
                                             KEY_KNOB2_PUSH,  KEY_F3,          KEY_KNOB1_RIGHT};

// The cells cover the heating signs of the three main screens. The set screen starts with the air
// at 11, near the ten from which its readout no longer changes.
INSTANTIATE_TEST_SUITE_P(
    EveryScreen, HotAir617SettledScreenTest,
    ::testing::Values(Case{"standard", HotAir617StandardScreen, kMainKeys, {{8, 8, 32, 16}}},
                      Case{"simple", HotAir617SimpleScreen, kMainKeys, {{186, 130, 32, 16}}},
                      Case{"curve", HotAir617CurveScreen, kMainKeys, {{6, 4, 32, 16}}},
                      Case{"setup", HotAir617UserSetup, {KEY_F4, KEY_F3, KEY_KNOB2_RIGHT}, {}},
                      Case{"factory",
                           HotAir617FactoryAdjust,
                           {KEY_KNOB1_RIGHT, KEY_KNOB2_LEFT, KEY_KNOB1_PUSH, KEY_F1, KEY_KNOB1_LEFT, KEY_KNOB2_RIGHT},
                           {}},
                      Case{"cooldown", HotAir617CoolDownScreen, {KEY_HOTAIR_AIR_MIN, KEY_F1, KEY_HOTAIR_EVENT}, {}},
                      Case{"set",
                           HotAir617SetScreen,
                           {KEY_F1, KEY_F3, KEY_F3, KEY_F2, KEY_F4, KEY_F3, KEY_F3, KEY_F4, KEY_F3, KEY_F3},
                           {},
                           [] { g_HotAirSetAir = 11; }}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
