// Each comparison a BQN5214D screen draws by, below, at and above its edge.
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
#include "tests/support/comparison_edges.h"

namespace {

using bqn5214_test::Harness;
using testing_support::EdgeCase;
using enum testing_support::EdgeSide;
using testing_support::ExpectShownAsReferenceUpToTheirEdges;
using testing_support::ExpectSidesMeetAtTheirEdges;

const testing_support::ScreenStateReset kVisitReset(ResetBQN5214ScreenState);

// Far from an edge between two set points or a reading and its set point.
constexpr std::int64_t kFar = 1000;
constexpr int kPasses = 40;

// The Needle screen serves one tick a pass, its 20 ms one first.
platform::Canvas Frame(SCREEN_FUNC screen, void (*write)(std::int64_t), std::int64_t value) {
    g_OutputOn = 1;
    g_SetVoltage = 5000;
    g_SetCurrent = 500;
    g_ProtectVoltage = 5000;
    g_MeasVoltage = 5000;
    g_MeasCurrent = 5000;
    g_QcCurrent = 0;
    g_Pd1Current = 0;
    write(value);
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

// The set voltage from the protection voltage.
void FromProtection(std::int64_t v) { g_SetVoltage = static_cast<std::uint16_t>(g_ProtectVoltage + v); }

// The needle and digits marks stay as below while the protection is not below the set point;
// the WattMeter's bracket is lit only while the set point is below the protection.
TEST(BQN5214ComparisonEdges, TheProtectionMarkTakesItsColourFromTheSetVoltageAgainstTheProtection) {
    const EdgeCase cases[] = {
        {"Needle bracket", BQN5214NeedleScreen, {10, 192, 40, 20}, FromProtection, 0, kBelow, kFar},
        {"Needle protection voltage", BQN5214NeedleScreen, {4, 214, 60, 17}, FromProtection, 0, kAbove, kFar},
        {"Digits bracket", BQN5214DigitsScreen, {20, 190, 40, 20}, FromProtection, 0, kBelow, kFar},
        {"Digits protection voltage", BQN5214DigitsScreen, {18, 214, 60, 17}, FromProtection, 0, kBelow, kFar},
        {"Wave OSC bracket", BQN5214WaveScreen, {0, 279, 40, 20}, FromProtection, 0, kBelow, kFar},
        {"WattMeter bracket", BQN5214WattMeterScreen, {12, 54, 40, 20}, FromProtection, 0, kAbove, kFar},
    };
    ExpectSidesMeetAtTheirEdges(Frame, cases);
}

void VoltageAbove(std::int64_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage + gap); }
void VoltageBelow(std::int64_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage - gap); }
// The main current is compared in tens against the set current.
void CurrentAbove(std::int64_t gap) { g_MeasCurrent = static_cast<std::uint32_t>((g_SetCurrent + gap) * 10); }

TEST(BQN5214ComparisonEdges, AReadingNearItsSetPointShowsTheSetPointUpToTheEdge) {
    const EdgeCase cases[] = {
        {"Needle voltage", BQN5214NeedleScreen, {220, 172, 120, 22}, VoltageAbove, 3},
        {"Needle voltage below", BQN5214NeedleScreen, {220, 172, 120, 22}, VoltageBelow, 3},
        {"Needle current", BQN5214NeedleScreen, {80, 208, 120, 22}, CurrentAbove, 3},
        {"Digits voltage", BQN5214DigitsScreen, {132, 50, 198, 43}, VoltageAbove, 3},
        {"Digits current", BQN5214DigitsScreen, {132, 110, 198, 43}, CurrentAbove, 3},
        {"Wave OSC voltage", BQN5214WaveScreen, {230, 281, 80, 17}, VoltageAbove, 5},
        {"WattMeter voltage", BQN5214WattMeterScreen, {132, 38, 110, 23}, VoltageAbove, 1},
        {"WattMeter voltage below", BQN5214WattMeterScreen, {132, 38, 110, 23}, VoltageBelow, 1},
    };
    ExpectShownAsReferenceUpToTheirEdges(Frame, cases);
}

void QcCurrent(std::int64_t v) { g_QcCurrent = static_cast<std::uint16_t>(v); }
void PdCurrent(std::int64_t v) { g_Pd1Current = static_cast<std::uint16_t>(v); }

// The charging frames run above 10 mA; the marks turn red from 51 mA (50 on the charger screens).
TEST(BQN5214ComparisonEdges, EachPortPictureChangesAtItsThreshold) {
    const EdgeCase cases[] = {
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
    ExpectSidesMeetAtTheirEdges(Frame, cases);
}

}  // namespace
