// The cable's screens after a long run: each GUI runs for hundreds of passes (keys, the ramp
// past its chart, random needles, the clock), then draws itself afresh in the state it ended
// in. Needles, curves and keys may leave nothing behind, so the two frames are the same.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "platform/canvas.h"
#include "platform/msvc_random.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_random.h"
#include "screens/kaldercable/analog_screen.h"
#include "screens/kaldercable/cable_state.h"
#include "screens/kaldercable/simple_screen.h"
#include "screens/kaldercable/standard_screen.h"
#include "screens/kaldercable/user_setup.h"
#include "tests/support/frame_difference.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ScreenHarness;

constexpr platform::COLORREF kWhiteCanvas = 0x00FFFFFF;

struct LongRun {
    const char* name;
    SCREEN_FUNC screen;
    int passes;
    std::uint8_t meterScale;
    // Keys pushed every `keyEvery` passes, in turn.
    std::vector<std::uint8_t> keys;
    int keyEvery;
};

void PrintTo(const LongRun& run, std::ostream* out) { *out << run.name; }

class KalderCableOverTimeTest : public ::testing::TestWithParam<LongRun> {
protected:
    void SetUp() override {
        g_Readings.reset();
        g_Language = 0;
        g_BeepOn = 1;
        g_SubMode = 0;
        g_ClockHour = 14;
        g_ClockMinute = 35;
        g_ClockSecond = 12;
        ScreenRandom().seed(1);
    }
    testing_support::TempDir folder_;
    testing_support::ScopedCurrentDir inFolder_{folder_.path()};
};

TEST_P(KalderCableOverTimeTest, AScreenRunForHundredsOfPassesMatchesItsFreshDraw) {
    const LongRun& run = GetParam();
    g_MeterScale = run.meterScale;
    ScreenHarness h(g_LcdPortKalderCable, PresentLcdKalderCable, 240, 320, kWhiteCanvas);
    int key = 0;
    for (int pass = run.keyEvery; !run.keys.empty() && pass < run.passes - 1; pass += run.keyEvery) {
        h.at(pass).key(run.keys[key++ % run.keys.size()]);
    }
    for (int pass = 37; pass < run.passes - 1; pass += 50) h.at(pass).ticks(testing_support::kSecondTick);
    KalderCableState ended;
    platform::MsvcRandom random;
    h.at(run.passes - 1).ticks(testing_support::kSecondTick).then([&] {
        ended = CableState();
        random = ScreenRandom();
    });
    h.at(run.passes).snapshot().stopRun();
    h.run(run.screen);
    ASSERT_EQ(h.snapshots().size(), 1u);

    // The same last pass, drawn on a fresh entry: nothing drawn before it, the needles none.
    CableState() = ended;
    CableState().chartFirstDraw = true;
    CableState().analogNeedle = -1;
    ScreenRandom() = random;
    g_SecondTick = 1;
    h.canvas().clear(kWhiteCanvas);
    h.at(run.passes + 1).snapshot().stopRun();
    h.run(run.screen);
    ASSERT_EQ(h.snapshots().size(), 2u);
    EXPECT_EQ(testing_support::FrameDifference(h.snapshots()[0], h.snapshots()[1]), "") << run.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryGui, KalderCableOverTimeTest,
    ::testing::Values(
        // The ramp climbs past the chart's top (2500 mA, 250 mA) and wraps; F1 walks the
        // bottom labels.
        LongRun{"standard", KalderCableStandardScreen, 450, 0, {KEY_F1}, 70},
        LongRun{"standard 0-320mA", KalderCableStandardScreen, 300, 3, {KEY_F1}, 70},
        LongRun{"simple", KalderCableSimpleScreen, 300, 0, {}, 1},
        LongRun{"analog", KalderCableAnalogScreen, 300, 0, {}, 1},
        // Every row selected and changed on the way, the language among them.
        LongRun{"setup", KalderCableUserSetup, 300, 0, {KEY_F3, KEY_F2, KEY_F3_HOLD, KEY_F2}, 7}),
    [](const ::testing::TestParamInfo<LongRun>& param) {
        std::string name = param.param.name;
        for (char& c : name) {
            if (c == ' ' || c == '-') c = '_';
        }
        return name;
    });

}  // namespace
