/*
 * Runs the whole wattmeter screen under a scripted harness and judges it by its pixels, tones,
 * globals and return value. A script assigns ticks, keys, state changes and snapshots to numbered
 * passes of the screen's loop, and nothing happens until run is called. A snapshot shows what the
 * passes before it drew, so it is placed one pass after the tick under test. Readings are set
 * after the harness is built, because its constructor resets them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/6240/wattmeter_layout.h"
#include "screens/6240/wattmeter_outputs.h"
#include "screens/6240/wattmeter_readouts.h"
#include "screens/6240/wattmeter_screen.h"
#include "screens/common/key_codes.h"
#include "screens/common/toast.h"
#include "tests/support/screen_harness.h"

namespace {

using platform::Canvas;
using platform::COLORREF;
using testing_support::kSecondTick;
using testing_support::kTick200ms;
using testing_support::ScreenHarness;
namespace wm = supply6240::wattmeter;

struct Rect {
    int x;
    int y;
    int w;
    int h;
};

constexpr Rect kMainVoltage{132, 28, 100, 23};
constexpr Rect kMainCurrent{264, 28, 100, 23};
// Five characters of 8 pixels fill 440 to 479; the colon is the third, between hours at 440 and
// minutes at 464.
constexpr Rect kClockColon{456, 2, 8, 16};

// These cells take their rows from the layout tables of the screen and follow them when they move;
// the x positions and sizes are fixed here. The counter row runs from 132 to the right edge, 132 +
// 348 = 480.
Rect ChargingCell(std::size_t port) { return {16, wm::kChargingMarkY[port], 40, 40}; }
Rect PortMarkCell(std::size_t port) { return {16, wm::kPortMarkY[port], 64, 20}; }
Rect CounterRow(std::size_t output) { return {132, wm::kCounterY[output], 348, 16}; }

// A COLORREF keeps red in its lowest byte and blue in its third, the reverse of the usual RRGGBB
// notation.
unsigned Red(COLORREF c) { return c & 0xFF; }
unsigned Green(COLORREF c) { return c >> 8 & 0xFF; }
unsigned Blue(COLORREF c) { return c >> 16 & 0xFF; }

// The classes leave a gap between 0x40 and 0xC0, so the blended edge pixels of a glyph belong to
// none of them and cannot pass for another colour.
bool Reddish(COLORREF c) { return Red(c) > 0xC0 && Green(c) < 0x40 && Blue(c) < 0x40; }
bool Whitish(COLORREF c) { return Red(c) > 0xC0 && Green(c) > 0xC0 && Blue(c) > 0xC0; }
bool Greenish(COLORREF c) { return Green(c) > 0xC0 && Red(c) < 0x40 && Blue(c) < 0x40; }
// Usable only where the ground is pure black, as any other ground would count as lit.
bool Lit(COLORREF c) { return c != 0; }

// One matching pixel is enough, so a negative result means the colour is absent from the whole
// rectangle.
bool Any(const Canvas& canvas, const Rect& r, const std::function<bool(COLORREF)>& test) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (test(canvas.getPixel(x, y))) return true;
        }
    }
    return false;
}

bool SameIn(const Canvas& a, const Canvas& b, const Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (a.getPixel(x, y) != b.getPixel(x, y)) return false;
        }
    }
    return true;
}

// Every reading zero and the set points, knobs and output in a known state.
struct Harness : ScreenHarness {
    // Beeping is switched on because several tests count tones. The set points of 5000 mV and 1000
    // mA are the values that later expectations are measured against.
    Harness() : ScreenHarness(g_LcdPort6240, PresentLcd6240, 480, 320, 0x123456) {
        g_Readings = SharedReadings{};
        g_SetVoltage = 5000;
        g_SetCurrent = 1000;
        g_OutputOn = 0;
        g_VoltKnobStep = 0;
        g_VoltKnobLock = 0;
        g_CurrKnobStep = 0;
        g_CurrKnobLock = 0;
        g_BeepOn = 1;
        g_ClockHour = 12;
        g_ClockMinute = 34;
        g_ClockSecond = 0;
    }

    std::size_t beeps() const { return tone().tones().size(); }
};

// F1 to F4 belong to outputs 0 to 3, and a held key does the same as a short press. Every counter
// gets a value of its own, such as 201 for the charge of output 1, so clearing the wrong one is
// noticed.
TEST(Supply6240WattMeterKeys, EachResetKeyClearsOnlyItsOutputsCounters) {
    const std::pair<std::uint8_t, std::size_t> cases[] = {{KEY_F1, 0}, {KEY_F1_HOLD, 0}, {KEY_F2, 1},
                                                          {KEY_F2_HOLD, 1}, {KEY_F3, 2}, {KEY_F3_HOLD, 2},
                                                          {KEY_F4, 3}, {KEY_F4_HOLD, 3}};
    for (const auto& [key, reset] : cases) {
        SCOPED_TRACE(int{key});
        Harness h;
        for (std::size_t output = 0; output < wm::kOutputCount; ++output) {
            // The object is const yet its members can be assigned, because they refer to the
            // shared counters; writing here changes what the screen reads.
            const wm::OutputCounters counters = wm::CountersOf(output);
            counters.seconds = 100 + output;
            counters.charge = 200 + output;
            counters.energy = 300 + output;
        }
        h.at(1).key(key);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(Supply6240WattMeterScreen), 0);
        for (std::size_t output = 0; output < wm::kOutputCount; ++output) {
            SCOPED_TRACE(output);
            const wm::OutputCounters counters = wm::CountersOf(output);
            const bool cleared = output == reset;
            EXPECT_EQ(counters.seconds, cleared ? 0 : 100 + output);
            EXPECT_EQ(counters.charge, cleared ? 0 : 200 + output);
            EXPECT_EQ(counters.energy, cleared ? 0 : 300 + output);
        }
        EXPECT_EQ(h.beeps(), 1u);
    }
}

// The reset comes on pass 2. The 200 ms tick of pass 3 must leave the row as it was, and only the
// second tick of pass 4 may change it. The main output's row stays equal throughout, since F2 does
// not concern it.
TEST(Supply6240WattMeterKeys, AResetShowsOnTheNextSecondNotBefore) {
    Harness h;
    g_QcSeconds = 400000;
    g_QcCharge = 36000000;
    g_QcEnergy = 7200;
    g_MainSeconds = 3661;
    h.at(1).ticks(kTick200ms | kSecondTick);
    h.at(2).snapshot().key(KEY_F2);
    h.at(3).ticks(kTick200ms);
    h.at(4).snapshot().ticks(kTick200ms | kSecondTick);
    h.at(5).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240WattMeterScreen), 0);
    const std::vector<Canvas>& snaps = h.snapshots();
    ASSERT_EQ(snaps.size(), 3u);
    EXPECT_TRUE(Any(snaps[0], CounterRow(1), Lit));
    EXPECT_TRUE(SameIn(snaps[0], snaps[1], CounterRow(1)));
    EXPECT_FALSE(SameIn(snaps[1], snaps[2], CounterRow(1)));
    EXPECT_TRUE(SameIn(snaps[1], snaps[2], CounterRow(0)));
}

// The counter row of the main output after a second, with the counters reset first when
// `longestFirst` (after the longest texts that still fit were shown).
Canvas MainCountersShown(bool longestFirst) {
    Harness h;
    if (longestFirst) {
        // The largest values that are still written out: 99999:59:59 and five digits each for
        // charge and energy. One more would give the shorter overflow text and leave less to
        // erase.
        g_MainSeconds = 99999u * 3600 + 3599;
        g_MainCharge = 359999999;
        g_MainEnergy = 359999999;
        h.at(1).ticks(kTick200ms | kSecondTick);
        h.at(2).key(KEY_F1);
    }
    // Passes 3 and 4 are the same for both variants, so the two snapshots differ only by what the
    // earlier drawing left behind.
    h.at(3).ticks(kTick200ms | kSecondTick);
    h.at(4).snapshot().stopRun();
    h.run(Supply6240WattMeterScreen);
    return h.snapshots().at(0);
}

// The eight characters of a zero run time have to cover the eleven of 99999:59:59, so any pixel
// left from the longer text makes the rows differ.
TEST(Supply6240WattMeterKeys, AfterAResetNothingOfTheLongestCounterTextsIsLeft) {
    EXPECT_TRUE(SameIn(MainCountersShown(true), MainCountersShown(false), CounterRow(0)));
}

TEST(Supply6240WattMeterKeys, MenuAndBackKeysLeaveAndKeysBeforeEntryAreDropped) {
    const std::pair<std::uint8_t, std::int32_t> cases[] = {
        {KEY_F5, SCREEN_RET_MENU}, {KEY_F5_HOLD, SCREEN_RET_MENU}, {KEY_BACK, SCREEN_RET_BACK}};
    for (const auto& [key, result] : cases) {
        SCOPED_TRACE(int{key});
        Harness h;
        h.at(1).key(key);
        EXPECT_EQ(h.run(Supply6240WattMeterScreen), result);
        // One pass means the screen left on the very pass that brought the key.
        EXPECT_EQ(h.passes(), 1);
    }
    Harness h;
    h.at(1).stopRun();
    // The keys are pushed inside the function being run, just before the screen starts. A result
    // of 0 instead of the menu code shows F5 was dropped, and the absence of a beep shows the same
    // for F1.
    EXPECT_EQ(h.run([] {
        PushKey(KEY_F5);
        PushKey(KEY_F1);
        return Supply6240WattMeterScreen();
    }),
              0);
    EXPECT_EQ(h.beeps(), 0u);
}

TEST(Supply6240WattMeterClock, TheColonShowsOnOddSecondsOnly) {
    Harness h;
    // The second is set on the same pass as the tick, before the screen serves it; the first
    // snapshot therefore shows second 1 and the next one second 2.
    h.at(1).then([] { g_ClockSecond = 1; }).ticks(kTick200ms | kSecondTick);
    h.at(2).snapshot().then([] { g_ClockSecond = 2; }).ticks(kTick200ms | kSecondTick);
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240WattMeterScreen), 0);
    const std::vector<Canvas>& snaps = h.snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    EXPECT_TRUE(Any(snaps[0], kClockColon, Whitish));
    EXPECT_FALSE(Any(snaps[1], kClockColon, Whitish));
    const Rect hours{440, 2, 16, 16};
    const Rect minutes{464, 2, 16, 16};
    EXPECT_TRUE(Any(snaps[0], hours, Whitish));
    EXPECT_TRUE(SameIn(snaps[0], snaps[1], hours));
    EXPECT_TRUE(SameIn(snaps[0], snaps[1], minutes));
}

// Grey while idle, dark red from 51 mA; drawn on entry and again when the current changes.
TEST(Supply6240WattMeterPorts, PortMarkTurnsRedFrom51Milliamps) {
    struct Case {
        std::size_t port;
        std::uint16_t current;
        bool busy;
    };
    const Case cases[] = {{0, 0, false}, {1, 50, false}, {2, 51, true}, {0, 3000, true}};
    // Idle accepts only equal channels and busy only pure red, so no pixel can satisfy both.
    const auto idle = [](COLORREF c) { return Red(c) > 0x60 && Red(c) == Green(c) && Green(c) == Blue(c); };
    const auto busy = [](COLORREF c) { return Red(c) > 0x60 && Green(c) == 0 && Blue(c) == 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        Harness h;
        // Capturing by reference is fine here, as the function runs inside h.run below while c
        // still exists. The snapshot is taken before the change and shows the mark as drawn on
        // entry.
        h.at(1).snapshot().then([&] { wm::PortOf(c.port).current = c.current; }).ticks(kTick200ms);
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240WattMeterScreen), 0);
        const std::vector<Canvas>& snaps = h.snapshots();
        ASSERT_EQ(snaps.size(), 2u);
        EXPECT_TRUE(Any(snaps[0], PortMarkCell(c.port), idle));
        EXPECT_FALSE(Any(snaps[0], PortMarkCell(c.port), busy));
        // Both colours are checked, so a new mark drawn over the old one without replacing it
        // would fail.
        EXPECT_EQ(Any(snaps[1], PortMarkCell(c.port), busy), c.busy);
        EXPECT_EQ(Any(snaps[1], PortMarkCell(c.port), idle), !c.busy);
    }
}

struct MarkStep {
    std::uint16_t qc;
    std::uint16_t pd1;
    bool qcShown;
    bool pd1Shown;
    std::size_t beeps;  // so far
};

// Each step sets the currents and serves one 200 ms tick.
void RunMarkSteps(const std::vector<MarkStep>& steps) {
    Harness h;
    int pass = 1;
    for (const MarkStep& step : steps) {
        // The step is captured by value because the function runs after this loop has ended. Each
        // snapshot shares its pass with the following step but is taken before that step's change,
        // so it still shows the result of its own.
        h.at(pass++).then([step] {
             g_QcCurrent = step.qc;
             g_Pd1Current = step.pd1;
         }).ticks(kTick200ms);
        h.at(pass).snapshot();
    }
    h.at(pass).stopRun();
    EXPECT_EQ(h.run(Supply6240WattMeterScreen), 0);
    ASSERT_EQ(h.snapshots().size(), steps.size());
    std::vector<std::size_t> beepsSoFar;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const Canvas& snap = h.snapshots()[i];
        EXPECT_EQ(Any(snap, ChargingCell(0), Lit), steps[i].qcShown);
        EXPECT_EQ(Any(snap, ChargingCell(1), Lit), steps[i].pd1Shown);
        // The third port's current stays 0 in these scripts, so its cell must stay dark while the
        // other two change.
        EXPECT_FALSE(Any(snap, ChargingCell(2), Lit));
    }
    EXPECT_EQ(h.beeps(), steps.back().beeps);
}

// 11 mA starts QC30 with the first beep, 3999 mA is still the same charging state, and 10 mA stops
// it with the second. A repeated 10 mA adds nothing, and PD#1 starting at 200 mA makes the third.
TEST(Supply6240WattMeterPorts, ChargingMarkIsDrawnOnceWithABeepWhenChargingStartsAndClearedWhenItStops) {
    RunMarkSteps({
        {5, 0, false, false, 0},
        {11, 0, true, false, 1},
        {3999, 0, true, false, 1},
        {10, 0, false, false, 2},
        {10, 0, false, false, 2},
        {0, 200, false, true, 3},
    });
}

// A mark that stops blinking is shown steady and one that stops charging is cleared, from
// either phase of the blink.
TEST(Supply6240WattMeterPorts, ChargingMarksAbove3999MilliampsBlinkInTurn) {
    RunMarkSteps({
        {5000, 5000, true, false, 0},
        {5000, 5000, false, true, 0},
        {5000, 5000, true, false, 0},
        {2000, 2000, true, true, 0},
        {5000, 5000, true, false, 0},
        {5, 5, false, false, 2},
    });
}

// 3999 mA charges steadily, 4000 mA blinks: PD#1 is dark in the first phase, QC30 never is.
TEST(Supply6240WattMeterPorts, TheBlinkStartsAt4000Milliamps) {
    RunMarkSteps({
        {3999, 4000, true, false, 1},
        {3999, 4000, true, true, 1},
        {4000, 3999, true, true, 1},
        {4000, 3999, false, true, 1},
    });
}

// The main current is in 0.1 mA, so 12000 mV and 15000 give 12000 x 1500 / 1000 = 18000 mW. For
// the largest readings the main power stops at the 32-bit maximum, while a port's 65535 x 65535 /
// 1000 = 4294836 fits.
TEST(Supply6240WattMeterReadouts, PowersAreComputedWithoutOverflow) {
    struct Case {
        std::uint16_t mainVoltage;
        std::uint32_t mainCurrent;  // 0.1 mA
        std::uint32_t mainPower;
        std::uint16_t portVoltage;
        std::uint16_t portCurrent;
        std::uint32_t portPower;
    };
    constexpr std::uint32_t kMost = std::numeric_limits<std::uint32_t>::max();
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {12000, 15000, 18000, 20000, 3000, 60000},
        {30000, 100000, 300000, 9000, 2222, 19998},
        {65535, kMost, kMost, 65535, 65535, 4294836},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainPower);
        Harness h;
        g_MeasVoltage = c.mainVoltage;
        g_MeasCurrent = c.mainCurrent;
        // All ports get the same reading, so one expected value serves for the three power
        // globals.
        for (std::size_t port = 0; port < wm::kPortCount; ++port) {
            wm::PortOf(port).voltage = c.portVoltage;
            wm::PortOf(port).current = c.portCurrent;
        }
        h.at(1).ticks(kTick200ms);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(Supply6240WattMeterScreen), 0);
        EXPECT_EQ(g_MeasPower, c.mainPower);
        EXPECT_EQ(g_QcPower, c.portPower);
        EXPECT_EQ(g_Pd1Power, c.portPower);
        EXPECT_EQ(g_Pd2Power, c.portPower);
    }
}

// The main voltage after one tick, set at 5000 mV.
Canvas MainVoltageShown(std::uint16_t measured) {
    Harness h;
    g_MeasVoltage = measured;
    h.at(1).ticks(kTick200ms);
    h.at(2).snapshot().stopRun();
    h.run(Supply6240WattMeterScreen);
    return h.snapshots().at(0);
}

// The limit is inclusive on both sides: 4980 and 5020 are 20 mV away and give the same pixels as
// 5000, while 5021 does not.
TEST(Supply6240WattMeterReadouts, AMeasuredVoltageWithin20MillivoltsShowsTheSetVoltage) {
    const Canvas set = MainVoltageShown(5000);
    EXPECT_TRUE(Any(set, kMainVoltage, Whitish));
    EXPECT_TRUE(SameIn(set, MainVoltageShown(5020), kMainVoltage));
    EXPECT_TRUE(SameIn(set, MainVoltageShown(4980), kMainVoltage));
    EXPECT_FALSE(SameIn(set, MainVoltageShown(5021), kMainVoltage));
}

// A knob step shows the set point in red for eleven ticks; the tick after, the measured
// value is back in its own colour.
TEST(Supply6240WattMeterEditing, AStepShowsTheSetPointForElevenTicks) {
    struct Case {
        const char* what;
        std::uint8_t key;
        Rect readout;
        bool (*measuredColour)(COLORREF);
    };
    const Case cases[] = {
        {"voltage", KEY_KNOB1_RIGHT, kMainVoltage, Whitish},
        {"voltage down", KEY_KNOB1_LEFT, kMainVoltage, Whitish},
        {"current", KEY_KNOB2_RIGHT, kMainCurrent, Greenish},
        {"current down", KEY_KNOB2_LEFT, kMainCurrent, Greenish},
    };
    constexpr int kShownTicks = 11;
    // Eleven ticks with the set point and two after it, so the return to the measured value is
    // seen to last.
    constexpr int kTicks = kShownTicks + 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        // Both readings lie far from the set points, 12000 mV against 5000 and 1500 mA against
        // 1000, so neither is replaced by its set value for being close.
        g_MeasVoltage = 12000;
        g_MeasCurrent = 15000;
        h.at(1).ticks(kTick200ms);  // the measured values are drawn before the edit
        h.at(2).key(c.key);
        // Ticks fall on passes 3 to 15 and snapshots on 4 to 16, so snapshot 0 shows the first
        // tick after the key and snapshot 11 the first one back at the measured value.
        for (int pass = 3; pass < 3 + kTicks; ++pass) h.at(pass).ticks(kTick200ms);
        for (int pass = 4; pass < 4 + kTicks; ++pass) h.at(pass).snapshot();
        h.at(3 + kTicks).stopRun();
        EXPECT_EQ(h.run(Supply6240WattMeterScreen), 0);
        const std::vector<Canvas>& snaps = h.snapshots();
        ASSERT_EQ(snaps.size(), static_cast<std::size_t>(kTicks));
        for (int tick = 0; tick < kTicks; ++tick) {
            SCOPED_TRACE(tick);
            const bool editing = tick < kShownTicks;
            EXPECT_EQ(Any(snaps[tick], c.readout, Reddish), editing);
            if (!editing) {
                EXPECT_TRUE(Any(snaps[tick], c.readout, c.measuredColour));
            }
        }
        // An accepted knob step is silent, unlike one refused by the lock.
        EXPECT_TRUE(h.tone().tones().empty());
    }
}

// The refused step leaves the set voltage at 5000 and gives one beep. No red in the readout shows
// that the edit display did not start either.
TEST(Supply6240WattMeterEditing, ALockedKnobStartsNoEdit) {
    Harness h;
    g_VoltKnobLock = 1;
    g_MeasVoltage = 12000;
    h.at(1).key(KEY_KNOB1_RIGHT);
    h.at(2).then([] { g_ToastCountdown = 0; }).ticks(kTick200ms);  // the refusal's toast is not under test
    h.at(3).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240WattMeterScreen), 0);
    EXPECT_EQ(g_SetVoltage, 5000);
    EXPECT_EQ(h.beeps(), 1u);
    EXPECT_FALSE(Any(h.snapshots().at(0), kMainVoltage, Reddish));
}

}  // namespace
