// Each comparison a BQN5214D screen draws by, below, at and above equality: a random walk and
// the fresh draw it is held to make the same comparison, so only a table at the edge sees a
// `<` turned `<=`.
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/bqn5214/bqn5214_program.h"
#include "screens/bqn5214/charger_screen.h"
#include "screens/bqn5214/digits_screen.h"
#include "screens/bqn5214/needle_screen.h"
#include "screens/bqn5214/wattmeter_screen.h"
#include "screens/bqn5214/wave_screen.h"
#include "tests/screens/bqn5214/fixture.h"

namespace {

using namespace bqn5214_test;

const testing_support::ScreenStateReset kVisitReset(ResetBQN5214ScreenState);

constexpr int kPasses = 40;

void CommonState() {
    g_OutputOn = 1;
    g_SetVoltage = 5000;
    g_SetCurrent = 500;
    g_ProtectVoltage = 5000;
    g_MeasVoltage = 5000;
    g_MeasCurrent = 5000;
    g_QcCurrent = 0;
    g_Pd1Current = 0;
}

// The Needle screen serves one tick a pass, its 20 ms one first.
platform::Canvas Frame(SCREEN_FUNC screen) {
    Harness h;
    for (int pass = 1; pass < kPasses; ++pass) {
        if (pass % 4 == 1) h.at(pass).ticks(testing_support::kTick20ms);
        if (pass % 4 == 2) {
            h.at(pass).ticks(testing_support::kTick100ms | testing_support::kTick200ms | testing_support::kTick500ms |
                             testing_support::kSecondTick);
        }
    }
    h.at(kPasses).snapshot().stopRun();
    h.run(screen);
    return h.snapshots().at(0);
}

struct Rect {
    int x, y, w, h;
};

// The set voltage 1 mV below, at and 1 mV above the protection voltage: the mark as it is far
// below or far above, and at equality as the screen's rule says.
struct ProtectionCase {
    const char* what;
    SCREEN_FUNC screen;
    Rect mark;
    bool equalLooksBelow;
};

platform::Canvas WithSetVoltageFromProtection(SCREEN_FUNC screen, int offset) {
    CommonState();
    g_SetVoltage = static_cast<std::uint16_t>(g_ProtectVoltage + offset);
    return Frame(screen);
}

TEST(BQN5214ComparisonEdges, TheProtectionMarkTakesItsColourFromTheSetVoltageAgainstTheProtection) {
    const ProtectionCase cases[] = {
        {"Needle bracket", BQN5214NeedleScreen, {10, 192, 40, 20}, true},
        {"Needle protection voltage", BQN5214NeedleScreen, {4, 214, 60, 17}, false},
        {"Digits bracket", BQN5214DigitsScreen, {20, 190, 40, 20}, true},
        {"Digits protection voltage", BQN5214DigitsScreen, {18, 214, 60, 17}, true},
        {"Wave OSC bracket", BQN5214WaveScreen, {0, 279, 40, 20}, true},
        {"WattMeter bracket", BQN5214WattMeterScreen, {12, 54, 40, 20}, false},
    };
    for (const ProtectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect& r = c.mark;
        const platform::Canvas below = WithSetVoltageFromProtection(c.screen, -1000);
        const platform::Canvas above = WithSetVoltageFromProtection(c.screen, 1000);
        ASSERT_GT(DifferingPixels(below, above, r.x, r.y, r.w, r.h), 0);
        EXPECT_EQ(DifferingPixels(WithSetVoltageFromProtection(c.screen, -1), below, r.x, r.y, r.w, r.h), 0);
        EXPECT_EQ(DifferingPixels(WithSetVoltageFromProtection(c.screen, 0), c.equalLooksBelow ? below : above, r.x,
                                  r.y, r.w, r.h),
                  0);
        EXPECT_EQ(DifferingPixels(WithSetVoltageFromProtection(c.screen, 1), above, r.x, r.y, r.w, r.h), 0);
    }
}

// A reading this near its set point shows the set point: the readout at `gap` from it equals
// the one of a reading at the set point exactly only up to the edge.
struct NearCase {
    const char* what;
    SCREEN_FUNC screen;
    Rect readout;
    void (*readingAt)(std::uint32_t gap);
    std::uint32_t largestShownAsSet;
};

void VoltageAt(std::uint32_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage + gap); }
void VoltageBelowBy(std::uint32_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage - gap); }
// The main current is compared in tens against the set current.
void CurrentAt(std::uint32_t gap) { g_MeasCurrent = (g_SetCurrent + gap) * 10; }

TEST(BQN5214ComparisonEdges, AReadingNearItsSetPointShowsTheSetPointUpToTheEdge) {
    const NearCase cases[] = {
        {"Needle voltage", BQN5214NeedleScreen, {220, 172, 120, 22}, VoltageAt, 3},
        {"Needle voltage below", BQN5214NeedleScreen, {220, 172, 120, 22}, VoltageBelowBy, 3},
        {"Needle current", BQN5214NeedleScreen, {80, 208, 120, 22}, CurrentAt, 3},
        {"Digits voltage", BQN5214DigitsScreen, {132, 50, 198, 43}, VoltageAt, 3},
        {"Digits current", BQN5214DigitsScreen, {132, 110, 198, 43}, CurrentAt, 3},
        {"Wave OSC voltage", BQN5214WaveScreen, {230, 281, 80, 17}, VoltageAt, 5},
        {"WattMeter voltage", BQN5214WattMeterScreen, {132, 38, 110, 23}, VoltageAt, 1},
        {"WattMeter voltage below", BQN5214WattMeterScreen, {132, 38, 110, 23}, VoltageBelowBy, 1},
    };
    for (const NearCase& c : cases) {
        CommonState();
        c.readingAt(0);
        const platform::Canvas atSet = Frame(c.screen);
        for (std::uint32_t gap = c.largestShownAsSet; gap <= c.largestShownAsSet + 2; ++gap) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << gap << " from the set point");
            CommonState();
            c.readingAt(gap);
            const int differing =
                DifferingPixels(Frame(c.screen), atSet, c.readout.x, c.readout.y, c.readout.w, c.readout.h);
            EXPECT_EQ(differing == 0, gap <= c.largestShownAsSet) << differing;
        }
    }
}

// A reading against a fixed threshold: what is drawn 1 below the threshold is what 0 draws,
// and from the threshold on what a reading far above it draws.
struct ThresholdCase {
    const char* what;
    SCREEN_FUNC screen;
    Rect shown;
    void (*write)(std::uint32_t value);
    std::uint32_t lowestAbove;
};

void QcCurrent(std::uint32_t v) { g_QcCurrent = static_cast<std::uint16_t>(v); }
void PdCurrent(std::uint32_t v) { g_Pd1Current = static_cast<std::uint16_t>(v); }

platform::Canvas WithReading(const ThresholdCase& c, std::uint32_t value) {
    CommonState();
    c.write(value);
    return Frame(c.screen);
}

TEST(BQN5214ComparisonEdges, EachPortPictureChangesAtItsThreshold) {
    const ThresholdCase cases[] = {
        {"Needle QC3.0 charging", BQN5214NeedleScreen, {344, 149, 40, 41}, QcCurrent, 11},
        {"Needle PD3.0 charging", BQN5214NeedleScreen, {344, 247, 40, 41}, PdCurrent, 11},
        {"Digits QC3.0 charging", BQN5214DigitsScreen, {348, 108, 40, 41}, QcCurrent, 11},
        {"Digits PD3.0 charging", BQN5214DigitsScreen, {348, 228, 40, 41}, PdCurrent, 11},
        {"WattMeter QC3.0 charging", BQN5214WattMeterScreen, {18, 150, 40, 41}, QcCurrent, 11},
        {"WattMeter PD3.0 charging", BQN5214WattMeterScreen, {18, 242, 40, 41}, PdCurrent, 11},
        {"WattMeter QC3.0 mark", BQN5214WattMeterScreen, {16, 124, 44, 20}, QcCurrent, 51},
        {"WattMeter PD3.0 mark", BQN5214WattMeterScreen, {16, 216, 44, 20}, PdCurrent, 51},
        {"QC3.0 screen's mark", BQN5214QcScreen, {325, 0, 44, 20}, QcCurrent, 50},
        {"PD3.0 screen's mark", BQN5214PdScreen, {325, 0, 44, 20}, PdCurrent, 50},
    };
    for (const ThresholdCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect& r = c.shown;
        const platform::Canvas low = WithReading(c, 0);
        const platform::Canvas high = WithReading(c, c.lowestAbove + 1000);
        ASSERT_GT(DifferingPixels(low, high, r.x, r.y, r.w, r.h), 0);
        EXPECT_EQ(DifferingPixels(WithReading(c, c.lowestAbove - 1), low, r.x, r.y, r.w, r.h), 0);
        EXPECT_EQ(DifferingPixels(WithReading(c, c.lowestAbove), high, r.x, r.y, r.w, r.h), 0);
        EXPECT_EQ(DifferingPixels(WithReading(c, c.lowestAbove + 1), high, r.x, r.y, r.w, r.h), 0);
    }
}

}  // namespace
