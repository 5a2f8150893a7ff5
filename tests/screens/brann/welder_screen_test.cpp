/*
 * Runs the welder screen against set capacitor voltages and pulse fields, then judges it by
 * captured frames and by the shared values it leaves. The capacitor reading and the charging
 * message are followed through 500 ms ticks, so the tests change the voltage in one pass and look
 * at the picture in a later one. Redraw tests compare a frame reached by a change with one drawn
 * from the final value at once; any leftover pixel makes them differ.
 */
#include "screens/brann/welder_screen.h"

#include <gtest/gtest.h>

#include <utility>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/common/key_codes.h"
#include "tests/screens/brann/brann_fixture.h"
#include "tests/support/colour_search.h"

namespace {

using brann_test::Harness;
using brann_test::SameFrame;
using testing_support::kTick500ms;
using testing_support::ShowsColourIn;

constexpr platform::COLORREF kBlack = 0;

// Covers columns 0 to 79 and rows 100 to 135. One black pixel there counts as the message, which
// works because this area holds no black before the first tick.
bool MessageShown(const platform::Canvas& frame) { return ShowsColourIn(frame, 0, 100, 80, 36, kBlack); }

TEST(BrannWelderScreen, TheChargingMessageFollowsTheCapacitorAndComesBackOnReentry) {
    g_Language = 0;
    for (int visit = 0; visit < 2; ++visit) {
        Harness h;
        g_Language = 0;
        g_WelderVoltage = 4800;
        h.at(1).snapshot().ticks(kTick500ms);
        // The snapshot comes before the new voltage takes effect. Frame 0 predates any tick, frame
        // 1 shows the tick at 4.8 V with the message, and frame 2 shows the tick at 5.2 V without
        // it.
        h.at(2).snapshot().ticks(kTick500ms).then([] { g_WelderVoltage = 5200; });
        h.at(3).snapshot().stopRun();
        h.run(BrannWelderScreen);
        const auto& frames = h.snapshots();
        EXPECT_FALSE(MessageShown(frames.at(0))) << visit;
        EXPECT_TRUE(MessageShown(frames.at(1))) << "on the first 500 ms tick, visit " << visit;
        EXPECT_FALSE(MessageShown(frames.at(2))) << "cleared at 5.2 V, visit " << visit;
        // The field stays at 1 although the message has gone by then, so it does not tell whether
        // the message is on the screen.
        EXPECT_EQ(g_BrannState.welderMessage, 1) << visit;
    }
}

// The body right of the panel above the blinking field arrows, the capacitor voltage at
// (90,120) in it, alike in both frames.
bool SameBody(const platform::Canvas& a, const platform::Canvas& b) {
    for (int y = 0; y < 200; ++y) {
        for (int x = 80; x < 320; ++x) {
            if (a.getPixel(x, y) != b.getPixel(x, y)) return false;
        }
    }
    return true;
}

// Columns of the message rows holding black ink, as [first, last]; {-1, -1} without ink.
std::pair<int, int> InkColumns(const platform::Canvas& frame) {
    std::pair<int, int> columns{-1, -1};
    for (int x = 0; x < 320; ++x) {
        if (!ShowsColourIn(frame, x, 100, 1, 36, kBlack)) continue;
        // The first column is set once and the last moves on with each inked column, so gaps
        // between letters do not end the search.
        if (columns.first < 0) columns.first = x;
        columns.second = x;
    }
    return columns;
}

TEST(BrannWelderScreen, TheChargingMessageStaysInsideItsPanelInEitherLanguage) {
    for (const std::uint8_t language : {std::uint8_t{0}, std::uint8_t{1}}) {
        Harness h;
        g_Language = language;
        g_WelderVoltage = 4800;
        h.at(1).snapshot().ticks(kTick500ms);
        h.at(2).snapshot().stopRun();
        h.run(BrannWelderScreen);
        const auto& frames = h.snapshots();
        const auto [first, last] = InkColumns(frames.at(1));
        // This fails for a missing message too, since InkColumns then gives -1. Together with the
        // next check it keeps the panel's edge columns 0 and 79 free of ink.
        EXPECT_GT(first, 0) << "language " << int{language};
        EXPECT_LT(last, 79) << "language " << int{language};
        EXPECT_TRUE(SameBody(frames.at(0), frames.at(1))) << "language " << int{language};
    }
}

platform::Canvas FrameAfter(std::uint16_t pulse, std::uint8_t key) {
    Harness h;
    g_WeldPulse2Ms = pulse;
    g_BrannState.welderField = 2;
    // Key 0 means no key: the frame then shows the pulse as drawn on entry.
    if (key != 0) h.at(1).key(key);
    h.at(2).snapshot().stopRun();
    h.run(BrannWelderScreen);
    return h.snapshots().at(0);
}

TEST(BrannWelderScreen, AShorterSecondPulseLeavesNoDigitBehind) {
    // Going from 100 to 99 loses a digit, and the old one must be wiped. The reference frame never
    // held three digits.
    EXPECT_TRUE(SameFrame(FrameAfter(100, KEY_KNOB1_LEFT), FrameAfter(99, 0)));
    // Both runs end with 99, so this holds whichever argument is evaluated first.
    EXPECT_EQ(g_WeldPulse2Ms, 99);
}

// The capacitor at `millivolts` on entry, then at `later` on the next 500 ms tick.
platform::Canvas CapacitorFrame(std::uint16_t millivolts, std::uint16_t later) {
    Harness h;
    g_WelderVoltage = millivolts;
    h.at(1).ticks(kTick500ms).then([=] { g_WelderVoltage = later; });
    h.at(2).ticks(kTick500ms);
    h.at(3).snapshot().stopRun();
    h.run(BrannWelderScreen);
    return h.snapshots().at(0);
}

TEST(BrannWelderScreen, APointThatTakesADigitsPlaceLeavesNothingOfIt) {
    // The reading shrinks from five digits to four, which shifts the decimal point. The second run
    // holds 9012 throughout and serves as the reference.
    EXPECT_TRUE(SameFrame(CapacitorFrame(20040, 9012), CapacitorFrame(9012, 9012)));
}

TEST(BrannWelderScreen, FieldsStopSilentlyAtTheirLimits) {
    const struct {
        std::uint16_t field;
        // A pointer to the shared setting lets one loop serve the three fields. The first pulse
        // stops at 2 and 10, the period at 500 and the second pulse at 0 and 120, each moving by
        // 1.
        SharedValue<std::uint16_t>* value;
        std::uint16_t from;
        std::uint8_t key;
        std::uint16_t to;
    } cases[] = {{0, &g_WeldPulse1Ms, 10, KEY_KNOB1_RIGHT, 10}, {0, &g_WeldPulse1Ms, 2, KEY_KNOB1_LEFT, 2},
                 {1, &g_WeldPeriodMs, 500, KEY_KNOB1_RIGHT, 500}, {1, &g_WeldPeriodMs, 10, KEY_KNOB1_RIGHT, 11},
                 {2, &g_WeldPulse2Ms, 120, KEY_KNOB1_RIGHT, 120}, {2, &g_WeldPulse2Ms, 0, KEY_KNOB1_LEFT, 0},
                 {2, &g_WeldPulse2Ms, 1, KEY_KNOB1_LEFT, 0}};
    for (const auto& c : cases) {
        Harness h;
        g_BrannState.welderField = c.field;
        *c.value = c.from;
        h.at(1).key(c.key);
        h.at(2).stopRun();
        h.run(BrannWelderScreen);
        EXPECT_EQ(*c.value, c.to) << c.field << " " << c.from;
        // Unlike a refused set point step, a stop at a limit makes no sound here.
        EXPECT_TRUE(h.tone().tones().empty());
    }
}

}  // namespace
