// A long session on the main screen ends on the same pixels as a fresh draw of where it
// ended: no ghost, stub or clipped glyph left behind by the order of its updates.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/fenn48/gun_widgets.h"
#include "screens/fenn48/iron_widgets.h"
#include "screens/fenn48/key_codes.h"
#include "screens/fenn48/main_screen.h"
#include "screens/fenn48/screen_state.h"
#include "tests/screens/fenn48/fenn48_fixture.h"
#include "tests/support/frame_difference.h"

namespace {

using namespace fenn48;
using fenn48_testing::Harness;
using testing_support::kSecondTick;
using testing_support::kTick100ms;
using testing_support::kTick200ms;
using testing_support::kTick500ms;

// The station's measurement code showing new actual temperatures.
void ShowActuals(std::int32_t iron1, std::int32_t iron2, std::uint32_t gunA, std::uint32_t gunB) {
    g_Fenn48Readings.ironActual[0] = iron1;
    g_Fenn48Readings.ironActual[1] = iron2;
    g_Fenn48Readings.gunActual[0] = gunA;
    g_Fenn48Readings.gunActual[1] = gunB;
    for (int i = 0; i < 2; ++i) {
        Fenn48DrawIronRing(i);
        Fenn48DrawGunArc(i);
    }
}

struct Session {
    std::vector<std::uint8_t> keys;
    std::vector<std::int32_t> ironActuals;  // pairs of CH1 and CH2, shown in turn after the keys
    std::vector<std::uint32_t> gunActuals;  // CHA and CHB
};

constexpr int kTicks = 300;

// Runs the session, then a few hundred ticks of every kind; the last frame.
platform::Canvas RunSession(const Session& s) {
    Harness h;
    int pass = 1;
    for (std::size_t i = 0; i < s.keys.size(); ++i, ++pass) {
        const std::size_t reading = 2 * (i % (s.ironActuals.size() / 2));
        h.at(pass).key(s.keys[i]).then([&s, reading] {
            ShowActuals(s.ironActuals[reading], s.ironActuals[reading + 1], s.gunActuals[reading],
                        s.gunActuals[reading + 1]);
        });
    }
    constexpr unsigned kEveryKind[] = {kTick100ms, kTick200ms, kTick500ms, kSecondTick};
    for (int tick = 0; tick < kTicks; ++tick, ++pass) h.at(pass).ticks(kEveryKind[tick % 4]);
    h.at(pass + 1).snapshot().stopRun();
    h.run(Fenn48MainScreen);
    return h.snapshots().at(0);
}

// The screen entered afresh with the settings, selection and readings the session left.
platform::Canvas FreshDraw() {
    const FENN48_SETTINGS settings = g_Fenn48Settings;
    const FENN48_READINGS readings = g_Fenn48Readings;
    const std::int32_t channel = g_Fenn48Channel;
    Harness h;
    g_Fenn48Settings = settings;
    g_Fenn48Readings = readings;
    g_Fenn48Channel = channel;
    h.at(1).then([readings] {
        ForgetDrawnMarks();
        ShowActuals(readings.ironActual[0], readings.ironActual[1], readings.gunActual[0], readings.gunActual[1]);
    });
    h.at(2).snapshot().stopRun();
    h.run(Fenn48MainScreen);
    return h.snapshots().at(0);
}

// The fans turn with the ticks: their pictures are the only cells a session may leave
// otherwise than a fresh draw.
bool InFan(int x, int y) { return x >= 736 && x < 800 && ((y >= 62 && y < 126) || (y >= 264 && y < 328)); }

struct SessionCase {
    const char* name;
    Session session;
};

const SessionCase kSessions[] = {
    // The knob steps redraw CH1's set temperature under a dark ring end, then light it.
    {"Ch1StepsUnderItsRingEnd", {{KEY_KNOB1_RIGHT, KEY_KNOB2_LEFT, KEY_KNOB1_LEFT}, {345, 288, 505, 90, 520, 600},
                                 {200, 400, 600, 30, 560, 20}}},
    // CH2's own keys, then every channel with its knobs, presets, locks and work.
    {"EveryChannelAndItsKeys",
     {{kKeyCh2Up, kKeyCh2Down, kKeyCh1Up, KEY_F1, KEY_KNOB1_LEFT, KEY_KNOB2_RIGHT, kKeySelectCha, KEY_KNOB1_RIGHT,
       KEY_KNOB2_LEFT, kKeySelectChb, KEY_KNOB2_RIGHT, kKeyGunBMode, kKeyGunBDown, kKeyGunBUp, KEY_F3,
       kKeySelectCh1, KEY_KNOB1_HOLD, KEY_KNOB1_PUSH, KEY_KNOB1_RIGHT, KEY_F5},
      {90, 600, 500, 100, 345, 288, 99, 501},
      {49, 551, 600, 10, 200, 400, 999, 0}}},
};

void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class Fenn48SessionTest : public ::testing::TestWithParam<SessionCase> {};

TEST_P(Fenn48SessionTest, EndsAsAFreshDrawOfItsLastState) {
    const platform::Canvas last = RunSession(GetParam().session);
    EXPECT_EQ(testing_support::FrameDifference(last, FreshDraw(), InFan), "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, Fenn48SessionTest, ::testing::ValuesIn(kSessions),
                         [](const ::testing::TestParamInfo<SessionCase>& param) { return param.param.name; });

}  // namespace
