/*
 * Two helpers that turn ring positions and currents into curve coordinates are checked with plain
 * tables, and the screen itself through scripted runs of its loop. A run starts from the state
 * assigned after the harness is built, takes ticks and keys at numbered passes, and ends in checks
 * of globals, tones or snapshots. Some tests compare whole frames, so that a screen reached
 * through a key must look like one entered in that state.
 */
#include "screens/brann/battery_screen.h"

#include <gtest/gtest.h>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/battery_curve.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/common/key_codes.h"
#include "tests/screens/brann/brann_fixture.h"
#include "tests/support/colour_search.h"

namespace {

using brann_test::Beeps;
using brann_test::Harness;
using testing_support::kTick20ms;
using testing_support::ShowsColourIn;

// The cases fit (write - 300 - 50 * scroll) modulo 6000: a write index of 299 gives -1, which
// wraps to 5999. At scroll 114 the offset is 300 + 5700 = 6000, a full turn of the ring, so the
// start equals the write index.
TEST(BrannBatteryCurve, TheWindowEndsJustBeforeTheNewestAndWraps) {
    const struct {
        std::uint16_t write;
        std::uint16_t scroll;
        std::size_t start;
    } cases[] = {{5999, 0, 5699}, {299, 0, 5999}, {0, 0, 5700}, {5999, 114, 5999}, {100, 114, 100}, {6000 - 1, 1, 5649}};
    for (const auto& c : cases) {
        EXPECT_EQ(brann::CurveWindowStart(c.write, c.scroll), c.start) << c.write << " " << c.scroll;
    }
}

// Up to 500 mA a row is 5 mA and above it 25 mA: 2499 mA gives 179 - 100 - 79 = 0. Larger currents
// stay at row 0 instead of going negative.
TEST(BrannBatteryCurve, RowsOfTheTwoScales) {
    const struct {
        std::uint32_t milliamps;
        std::uint16_t row;
    } cases[] = {{0, 179}, {499, 80}, {500, 79}, {2499, 0}, {2500, 0}, {70000, 0}};
    for (const auto& c : cases) EXPECT_EQ(brann::CurveRow(c.milliamps), c.row) << c.milliamps;
}

// Curve slots must hold the limit rather than the low 16 bits, which for 70000 would be 4464.
TEST(BrannBatteryScreen, ASampleAbove65535StoresTheTop) {
    Harness h;
    g_BrannState.batteryChannel = 0;
    g_MeasCurrent = 70000;
    h.at(1).ticks(kTick20ms);
    h.at(2).stopRun();
    h.run(BrannBatteryScreen);
    EXPECT_EQ(g_BrannState.batteryCurve[g_BrannState.batteryWrite], 65535);
}

// Both outputs start on, so an F3 that still acted on channel 2 would show up as a cleared flag or
// a tone. The first snapshot proves the key's label is visible before F2 hides it.
TEST(BrannBatteryScreen, OnTheQcPortF3IsHiddenAndDoesNothing) {
    Harness h;
    g_BrannState.batteryChannel = 1;
    g_OutputOn = 1;
    g_CableOutputOn = 1;
    h.at(1).snapshot().key(KEY_F2);
    h.at(2).snapshot().key(KEY_F3);
    h.at(3).stopRun();
    h.run(BrannBatteryScreen);
    EXPECT_EQ(g_BrannState.batteryChannel, 2u);
    EXPECT_EQ(g_OutputOn, 1);
    EXPECT_EQ(g_CableOutputOn, 1);
    EXPECT_TRUE(h.tone().tones().empty());
    const platform::COLORREF white = 0xF8FCF8;
    EXPECT_TRUE(ShowsColourIn(h.snapshots().at(0), 164, 220, 76, 20, white)) << "the cable switch's key";
    EXPECT_FALSE(ShowsColourIn(h.snapshots().at(1), 164, 220, 76, 20, white));
}

// An output that is off shows no readings, whether it was off on entry, switched off, or
// chosen with F2 after a channel whose readings were shown.
TEST(BrannBatteryScreen, AnOutputThatIsOffShowsNoReadingsHoweverItCameThere) {
    const struct {
        const char* name;
        std::uint32_t from;
        std::uint8_t key;
        std::uint32_t to;
        std::uint16_t mainOnAfter;  // the main output is on before the key
    } cases[] = {{"main switched off", 0, KEY_F3, 0, 0}, {"from main to an off cable", 0, KEY_F2, 1, 1}};
    for (const auto& c : cases) {
        // With `walked` true the screen starts with the output on and gets there by key; otherwise
        // it is entered directly in the final state. Both runs share the last tick and the
        // snapshot pass, so leftover digits are what could make the frames differ.
        const auto frame = [&](bool walked) {
            Harness h;
            g_MeasVoltage = g_CableVoltage = 5000;
            g_MeasCurrent = g_CableCurrent = 700;
            g_OutputOn = walked ? 1 : c.mainOnAfter;
            g_CableOutputOn = 0;
            g_BrannState.batteryChannel = walked ? c.from : c.to;
            if (walked) h.at(1).ticks(testing_support::kTick500ms);
            if (walked) h.at(2).key(c.key);
            h.at(3).ticks(testing_support::kTick500ms);
            h.at(4).snapshot().stopRun();
            h.run(BrannBatteryScreen);
            return h.snapshots().at(0);
        };
        EXPECT_TRUE(brann_test::SameFrame(frame(true), frame(false))) << c.name;
    }
}

TEST(BrannBatteryScreen, PausedTheKnobScrollsBackAtMost114StepsAndSamplingItBeeps) {
    Harness h;
    h.at(1).key(KEY_KNOB1_LEFT);
    h.at(2).key(KEY_F4);
    // These 120 presses exceed the limit, so the scroll stops at 114 and the one step right leaves
    // 113. Scrolling while paused adds no tone to the two expected.
    for (int pass = 3; pass < 123; ++pass) h.at(pass).key(KEY_KNOB1_LEFT);
    h.at(123).key(KEY_KNOB1_RIGHT);
    h.at(124).stopRun();
    h.run(BrannBatteryScreen);
    EXPECT_EQ(g_BrannState.batteryPaused, 1);
    EXPECT_EQ(g_BrannState.batteryScroll, 113);
    EXPECT_EQ(h.tone().tones(), Beeps({100, 100})) << "the knob while sampling, then the pause";
}

}  // namespace
