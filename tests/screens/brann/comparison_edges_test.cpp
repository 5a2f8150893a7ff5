// Each comparison a Brann screen draws by, below, at and above its edge.
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/charger_screen.h"
#include "screens/brann/complex_screen.h"
#include "screens/brann/digits_screen.h"
#include "screens/brann/shorter_screen.h"
#include "screens/brann/welder_screen.h"
#include "tests/screens/brann/brann_fixture.h"
#include "tests/support/comparison_edges.h"

namespace {

using brann_test::Harness;
using testing_support::EdgeCase;
using enum testing_support::EdgeSide;
using testing_support::ExpectShownAsReferenceUpToTheirEdges;
using testing_support::ExpectSidesMeetAtTheirEdges;

// Far from an edge between two set points or a reading and its set point.
constexpr std::int64_t kFar = 1000;
constexpr int kPasses = 30;

// The harness writes the program's defaults; the state comes after them.
platform::Canvas Frame(SCREEN_FUNC screen, void (*write)(std::int64_t), std::int64_t value) {
    Harness h;
    g_OutputOn = 1;
    g_SetVoltage = 5000;
    g_SetCurrent = 2000;
    g_MeasVoltage = 5000;
    g_MeasCurrent = 1000;
    g_QcVoltage = 5000;
    g_QcCurrent = 0;
    g_PdVoltage = 5000;
    g_PdCurrent = 0;
    g_WelderVoltage = 0;
    write(value);
    for (int pass = 1; pass < kPasses; ++pass) {
        h.at(pass).ticks(testing_support::kTick100ms | testing_support::kTick200ms | testing_support::kTick500ms);
    }
    h.at(kPasses).snapshot().stopRun();
    h.run(screen);
    return h.snapshots().at(0);
}

void CurrentFromSetCurrent(std::int64_t v) { g_MeasCurrent = static_cast<std::uint32_t>(g_SetCurrent + v); }

// Green while the current stays below its set point; at the set point red.
TEST(BrannComparisonEdges, TheStatusLightIsGreenOnlyBelowTheSetCurrent) {
    const EdgeCase cases[] = {
        {"Complex", BrannComplexScreen, {262, 18, 12, 12}, CurrentFromSetCurrent, 0, kAbove, kFar},
        {"Digits", BrannDigitsScreen, {262, 34, 8, 8}, CurrentFromSetCurrent, 0, kAbove, kFar},
    };
    ExpectSidesMeetAtTheirEdges(Frame, cases);
}

void VoltageAbove(std::int64_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage + gap); }
void VoltageBelow(std::int64_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage - gap); }

TEST(BrannComparisonEdges, AVoltageNearItsSetPointShowsTheSetPointUpToTheEdge) {
    const EdgeCase cases[] = {
        {"Digits, above", BrannDigitsScreen, {80, 20, 168, 30}, VoltageAbove, 5},
        {"Digits, below", BrannDigitsScreen, {80, 20, 168, 30}, VoltageBelow, 5},
        {"Shorter, above", BrannShorterScreen, {132, 64, 148, 30}, VoltageAbove, 5},
        {"Shorter, below", BrannShorterScreen, {132, 64, 148, 30}, VoltageBelow, 5},
    };
    ExpectShownAsReferenceUpToTheirEdges(Frame, cases);
}

void QcCurrent(std::int64_t v) { g_QcCurrent = static_cast<std::uint16_t>(v); }
void PdCurrent(std::int64_t v) { g_PdCurrent = static_cast<std::uint16_t>(v); }

// The port pictures are red from 51 mA.
TEST(BrannComparisonEdges, EachPortPictureChangesAtItsThreshold) {
    const EdgeCase cases[] = {
        {"Complex QC", BrannComplexScreen, {178, 130, 44, 20}, QcCurrent, 51},
        {"Complex PD", BrannComplexScreen, {260, 130, 44, 20}, PdCurrent, 51},
        {"Digits QC", BrannDigitsScreen, {170, 128, 44, 20}, QcCurrent, 51},
        {"Digits PD", BrannDigitsScreen, {170, 158, 44, 20}, PdCurrent, 51},
    };
    ExpectSidesMeetAtTheirEdges(Frame, cases);
}

void PdVoltage(std::int64_t v) { g_PdVoltage = static_cast<std::uint16_t>(v); }
void WelderVoltage(std::int64_t v) { g_WelderVoltage = static_cast<std::uint16_t>(v); }

// Texts that read alike on both sides of the edge ("6.00V", "5.20V"), so only the colour tells
// them apart: the other port's voltage turns red above 6 V, the welder's capacitor above 5.2 V.
TEST(BrannComparisonEdges, AColourChangesAboveItsEdgeOnly) {
    const EdgeCase cases[] = {
        {"QC screen, the PD voltage", BrannQcScreen, {228, 134, 60, 16}, PdVoltage, 6000, kBelow, 1},
        {"Welder, the capacitor voltage", BrannWelderScreen, {90, 120, 168, 30}, WelderVoltage, 5200, kBelow, 1},
    };
    ExpectSidesMeetAtTheirEdges(Frame, cases);
}

}  // namespace
