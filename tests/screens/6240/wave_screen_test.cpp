/*
 * Runs the wave screen pass by pass from a script of keys and ticks, then judges it by its pixels,
 * the shared globals it changes and the tones it plays. The trace tests fill the sample ring with
 * a sawtooth and compare the drawn columns with WaveRowOf, so a window that is one sample off
 * fails. The readout and bracket tests count pixels of a known colour inside a small rectangle. A
 * snapshot is placed a pass after the key or tick whose drawing it has to show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/6240/wave_chart.h"
#include "screens/6240/wave_screen.h"
#include "screens/common/key_codes.h"
#include "screens/common/toast.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::kTick200ms;
using testing_support::kTick20ms;
using testing_support::ScreenHarness;
using Beeps = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Red is the low byte, so 0x0000FF is red and 0xFFFF00 is cyan. kArmed has the same value as
// kTrace, so a count of it must stay inside the bracket's own rectangle.
constexpr platform::COLORREF kTrace = 0x00FF00;
constexpr platform::COLORREF kRed = 0x0000FF;
constexpr platform::COLORREF kArmed = 0x00FF00;
constexpr platform::COLORREF kDisarmed = 0x404040;
constexpr platform::COLORREF kGround = 0x202020;

// The starting values that the cases build on. The set values expected after one knob step, 5100
// and 900, come from the 5000 and 1000 here, and the sawtooth's rows hold only in range 1, so
// changing these defaults changes expected results further down.
const testing_support::ScreenStateReset kWaveReset([] {
    ResetSupply6240WaveVisit();
    g_WaveIndex = 0;
    g_MeterScale = 1;
    g_SetVoltage = 5000;
    g_SetCurrent = 1000;
    g_ProtectVoltage = 0;
    g_OutputOn = 0;
    g_VoltKnobStep = 0;
    g_CurrKnobStep = 0;
    g_VoltKnobLock = 0;
    g_CurrKnobLock = 0;
    g_MeasVoltage = 0;
    g_MeasCurrent = 0;
});

struct Harness : ScreenHarness {
    Harness() : ScreenHarness(g_LcdPort6240, PresentLcd6240, 480, 320, 0x123456) {}
};

// Fully covered pixels of blended marks and digits land a step or two below their colour.
bool NearColour(platform::COLORREF pixel, platform::COLORREF colour) {
    // Compares the three colour bytes one by one. A difference of 4 still matches: 0x00FB00 counts
    // as 0x00FF00, while 0x00FA00 does not.
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(colour >> shift & 0xFF)) > 4) return false;
    }
    return true;
}

int CountColour(const platform::Canvas& canvas, int x, int y, int w, int h, platform::COLORREF colour) {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) count += NearColour(canvas.getPixel(column, row), colour) ? 1 : 0;
    }
    return count;
}

// Lists the rows of one column that hold exactly the trace colour, from the top down to and
// including the zero row. A flat trace therefore gives a list of one, and an erased or doubled
// line fails the comparison too.
std::vector<int> TraceRowsIn(const platform::Canvas& canvas, int x) {
    std::vector<int> rows;
    for (int y = 0; y <= kWaveZeroRow; ++y) {
        if (canvas.getPixel(x, y) == kTrace) rows.push_back(y);
    }
    return rows;
}

// Range 1 rows 250 down to 10, repeating every 241 samples: no cursor step of 50 samples
// maps the pattern onto itself.
std::uint32_t PatternSample(std::size_t index) { return static_cast<std::uint32_t>(50 * (10 + index % 241)); }

void FillRingWithPattern() {
    for (std::size_t i = 0; i < kWaveRingSize; ++i) g_WaveSamples[i] = PatternSample(i);
}

// Each column shows the row of its sample, where the trace neither rises nor falls by more
// than a row around it (a steeper line also covers the rows between).
void ExpectWindowFrom(const platform::Canvas& canvas, std::size_t start) {
    const auto rowAt = [&](std::size_t column) {
        return static_cast<int>(WaveRowOf(PatternSample((start + column) % kWaveRingSize), 1));
    };
    int checked = 0;
    // The first and last columns are left out because the check below needs a neighbour on both
    // sides.
    for (std::size_t column = 1; column + 1 < kWaveTracePoints; ++column) {
        const int row = rowAt(column);
        // Skips the two columns beside a jump. The sawtooth jumps from row 10 back to 250, and the
        // ring's end is another jump: index 6399 has row 117 (6399 % 241 = 133) and index 0 has
        // row 250.
        if (std::abs(rowAt(column - 1) - row) > 1 || std::abs(rowAt(column + 1) - row) > 1) continue;
        const int x = static_cast<int>(kWaveTraceLeft + column);
        ASSERT_EQ(TraceRowsIn(canvas, x), std::vector<int>{row}) << "column " << x;
        ++checked;
    }
    // Guards against a pass by default: if the skip above dropped most columns, the loop would
    // compare almost nothing.
    EXPECT_GT(checked, 400);
}

TEST(Supply6240WaveScreenTrace, LiveTheWindowEndsJustBeforeTheNewestSampleAndWrapsAt6400) {
    struct Case {
        const char* what;
        std::uint16_t newestAtEntry;
        std::uint16_t newest;
    };
    // One 20 ms tick moves the index on by one before the sample is stored. Index 7000 lies
    // outside the ring, so counting restarts from 0 and the first sample lands at 1.
    const Case cases[] = {
        {"inside the ring", 6000, 6001},
        {"the window wraps from 6399 to 0", 200, 201},
        {"the newest index wraps", 6399, 0},
        {"a stray index starts the ring afresh", 7000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_WaveIndex = c.newestAtEntry;
        g_MeasCurrent = 777;
        // The ring is filled after the screen has started, because entry clears it, and before the
        // tick, so that the new sample overwrites one pattern entry.
        h.at(1).then(FillRingWithPattern).ticks(kTick20ms);
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240WaveScreen), 0);
        EXPECT_EQ(g_WaveIndex, c.newest);
        EXPECT_EQ(g_WaveSamples[c.newest], 777u);
        // The window's last column is the sample before the newest. The 777 just stored breaks the
        // sawtooth but stays outside the window, so the pattern holds across it.
        ExpectWindowFrom(h.snapshots().at(0), (c.newest + kWaveRingSize - kWaveTracePoints) % kWaveRingSize);
    }
}

TEST(Supply6240WaveScreenTrace, PausedEitherKnobScrollsTheWindowBySecondsWithinItsLimits) {
    struct Case {
        const char* what;
        std::uint16_t cursorBefore;
        std::vector<std::uint8_t> keys;
        std::uint16_t cursorAfter;
    };
    // One cursor step is 50 samples of 20 ms, which makes a second. The last two cases turn twice
    // with room for one step, so the second turn must stop at 0 or 114 instead of going past it.
    const Case cases[] = {
        {"left moves back a second", 0, {KEY_KNOB1_LEFT}, 1},
        {"the lower knob too", 6, {KEY_KNOB2_LEFT, KEY_KNOB2_LEFT}, 8},
        {"right moves towards the newest", 5, {KEY_KNOB1_RIGHT, KEY_KNOB2_RIGHT}, 3},
        {"not past the newest sample", 1, {KEY_KNOB1_RIGHT, KEY_KNOB2_RIGHT}, 0},
        {"not further back than 114 s", 113, {KEY_KNOB2_LEFT, KEY_KNOB1_LEFT}, 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        // Starts the visit already paused, with the cursor in place, so no pause key or its beep
        // disturbs the checks on tones.
        Supply6240WaveVisit() = {1, c.cursorBefore};
        g_WaveIndex = 300;
        h.at(1).then(FillRingWithPattern);
        for (std::uint8_t key : c.keys) h.at(1).key(key);
        // The keys are all queued at pass 1 and taken one per pass, so two keys have been handled
        // by pass 3.
        const int last = 1 + static_cast<int>(c.keys.size());
        h.at(last).snapshot().ticks(kTick20ms).stopRun();
        EXPECT_EQ(h.run(Supply6240WaveScreen), 0);
        EXPECT_EQ(Supply6240WaveVisit().cursor, c.cursorAfter);
        EXPECT_EQ(g_WaveIndex, 300);
        EXPECT_TRUE(h.tone().tones().empty());
        ExpectWindowFrom(h.snapshots().at(0), WaveStartIndex(300, c.cursorAfter));
    }
}

TEST(Supply6240WaveScreenTrace, PauseHoldsTheRingAndItsTickAcrossVisitsUntilPlayResumes) {
    Harness h;
    g_WaveIndex = 40;
    h.at(1).key(KEY_F2);
    h.at(2).then([] {
        EXPECT_EQ(Supply6240WaveVisit().paused, 1);
        EXPECT_EQ(g_ToastMessage, 25);
        EXPECT_EQ(g_ToastType, 1);
        // Clears the countdown that pausing started, so that the zero checked at the end shows
        // that resuming posted no message of its own.
        g_ToastCountdown = 0;
    });
    h.at(2).ticks(kTick20ms).key(KEY_BACK);
    EXPECT_EQ(h.run(Supply6240WaveScreen), SCREEN_RET_BACK);
    EXPECT_EQ(g_WaveIndex, 40);
    // The tick given while paused is left pending, not consumed. It is still there on the second
    // visit and becomes the first sample once play resumes.
    EXPECT_EQ(g_Tick20ms, 1);

    // Back on the screen: still paused, over the ring cleared on entry.
    std::fill(std::begin(g_WaveSamples), std::end(g_WaveSamples), 9000u);
    h.at(4).snapshot().key(KEY_F2_HOLD);
    h.at(5).then([] { EXPECT_EQ(g_WaveIndex, 40); });
    h.at(6).stopRun();
    EXPECT_EQ(h.run(Supply6240WaveScreen), 0);
    for (int x : {21, 240, 468}) EXPECT_EQ(TraceRowsIn(h.snapshots().at(0), x), std::vector<int>{260}) << x;
    EXPECT_EQ(Supply6240WaveVisit().paused, 0);
    // The pending tick is now served: the index goes from 40 to 41 and the flag drops to 0.
    EXPECT_EQ(g_WaveIndex, 41);
    EXPECT_EQ(g_Tick20ms, 0);
    EXPECT_EQ(g_ToastCountdown, 0);  // playing again posts nothing
    // One beep for pausing and one for resuming; leaving with the back key adds none.
    EXPECT_EQ(h.tone().tones(), Beeps(2, {1500, 100}));
}

TEST(Supply6240WaveScreenKeys, TheRangeKeyStepsTheRangeAndRedrawsTheTraceInIt) {
    struct Case {
        std::uint8_t key;
        std::uint8_t before;
        std::uint8_t after;
    };
    // Stepping on from range 4 or from a stray value such as 200 goes to 0. A sample of 6000 lands
    // on a different row before and after in each case, for example 248 in range 4 and 156 in
    // range 0, so a trace that was not redrawn fails.
    const Case cases[] = {
        {KEY_F1, 0, 1}, {KEY_F1_HOLD, 3, 4}, {KEY_KNOB2_PUSH, 4, 0}, {KEY_F1, 5, 0}, {KEY_F1, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int{c.key} << " from range " << int{c.before});
        Harness h;
        g_MeterScale = c.before;
        h.at(1).then([] { std::fill(std::begin(g_WaveSamples), std::end(g_WaveSamples), 6000u); }).key(c.key);
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240WaveScreen), 0);
        EXPECT_EQ(g_MeterScale, c.after);
        EXPECT_EQ(g_SaveDelay, 10);
        EXPECT_EQ(g_ToastMessage, 24);
        EXPECT_EQ(g_ToastType, 1);
        EXPECT_EQ(h.tone().tones(), Beeps(1, {1500, 100}));
        const int row = WaveRowOf(6000, c.after);
        for (int x : {21, 240, 468}) EXPECT_EQ(TraceRowsIn(h.snapshots().at(0), x), std::vector<int>{row}) << x;
    }
}

// A knob turn while running shows its set value in the readout cell for eleven 200 ms ticks,
// red on odd counts and black on even ones, then the measured value again.
TEST(Supply6240WaveScreenReadouts, AKnobTurnBlinksTheSetValueUntilItsCountdownEnds) {
    struct Case {
        const char* what;
        std::uint8_t key;
        bool locked;
        int cellX;
        platform::COLORREF measuredColour;
        // True when the turn itself wipes the measured digits; otherwise they stay until the next
        // 200 ms tick draws over them.
        bool clearedOnTurn;
        std::uint16_t voltageAfter;
        std::uint16_t currentAfter;
    };
    const Case cases[] = {
        {"voltage", KEY_KNOB1_RIGHT, false, 250, 0x00FFFF, false, 5100, 1000},
        {"a locked voltage knob blinks the unchanged value", KEY_KNOB1_LEFT, true, 250, 0x00FFFF, false, 5000, 1000},
        {"current, its cell cleared for the narrower set value", KEY_KNOB2_LEFT, false, 354, 0xFFFF00, true, 5000,
         900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_VoltKnobLock = c.locked;
        g_MeasVoltage = 12000;
        g_MeasCurrent = 23456;
        h.at(1).ticks(kTick200ms);
        h.at(2).key(c.key);
        // Each pass takes its picture before giving its tick, so shot n shows the cell after n
        // ticks since the turn, and shot 0 shows it before the first.
        for (int pass = 3; pass <= 14; ++pass) h.at(pass).snapshot().ticks(kTick200ms);
        h.at(15).stopRun();
        EXPECT_EQ(h.run(Supply6240WaveScreen), 0);
        EXPECT_EQ(g_SetVoltage, c.voltageAfter);
        EXPECT_EQ(g_SetCurrent, c.currentAfter);
        const auto& shots = h.snapshots();
        ASSERT_EQ(shots.size(), 12u);
        const auto count = [&](std::size_t shot, platform::COLORREF colour) {
            return CountColour(shots[shot], c.cellX, 282, 88, 18, colour);
        };
        EXPECT_EQ(count(0, c.measuredColour) == 0, c.clearedOnTurn);
        for (std::size_t shot = 1; shot <= 10; ++shot) {
            SCOPED_TRACE(shot);
            // The countdown starts at 11 and each tick lowers it first: shot 1 is at 10 and black,
            // shot 2 at 9 and red, and shot 11 at 0, where the measured value returns.
            const int countdown = 11 - static_cast<int>(shot);
            EXPECT_EQ(count(shot, kRed) > 0, countdown % 2 != 0);
            EXPECT_EQ(count(shot, c.measuredColour), 0);
        }
        EXPECT_EQ(count(11, kRed), 0);
        EXPECT_GT(count(11, c.measuredColour), 0);
    }
}

TEST(Supply6240WaveScreenReadouts, TheVoltageKnobRedrawsTheBracketAndBeepsNearTheProtection) {
    struct Case {
        const char* what;
        bool coarse;
        bool up;
        std::uint16_t before;
        std::uint16_t protect;
        std::uint16_t after;
        std::size_t beeps;
        bool armedAfter;
    };
    // A fine step is 100 and a coarse one 500, stopping at 0. The beep depends on the distance
    // between the new set value and the protection, on either side: 4950 - 4900 = 50 beeps, 4900 -
    // 4799 = 101 does not.
    const Case cases[] = {
        {"a fine step ending within 100 mV", false, false, 5000, 4950, 4900, 1, true},
        {"a fine step ending 101 mV away", false, false, 5000, 4799, 4900, 0, false},
        {"a coarse step ending within 300 mV", true, false, 5500, 5200, 5000, 1, true},
        {"a coarse step ending just 300 mV away", true, true, 4500, 4700, 5000, 1, false},
        {"a coarse step ending further away still redraws", true, false, 5500, 5400, 5000, 0, true},
        {"a limit that moves the set point redraws too", true, false, 400, 200, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_OutputOn = 1;
        g_VoltKnobStep = c.coarse;
        g_SetVoltage = c.before;
        g_ProtectVoltage = c.protect;
        h.at(1).snapshot().key(c.up ? KEY_KNOB1_RIGHT : KEY_KNOB1_LEFT);
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240WaveScreen), 0);
        EXPECT_EQ(g_SetVoltage, c.after);
        EXPECT_EQ(h.tone().tones(), Beeps(c.beeps, {1500, 100}));
        const auto& before = h.snapshots().at(0);
        const auto& after = h.snapshots().at(1);
        // The bracket is lit while the protection is at or above the set voltage. Apart from the
        // 101 mV case, the step changes that state, so a bracket left undrawn shows up in the
        // second picture.
        EXPECT_EQ(CountColour(before, 2, 280, 40, 20, kArmed) > 0, c.protect >= c.before);
        EXPECT_EQ(CountColour(after, 2, 280, 40, 20, kArmed) > 0, c.armedAfter);
        EXPECT_EQ(CountColour(after, 2, 280, 40, 20, kDisarmed) > 0, !c.armedAfter);
    }
}

}  // namespace
