// Each comparison an Ossel screen draws by, below, at and above its edge.
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/ossel/charger_screen.h"
#include "screens/ossel/complex_screen.h"
#include "screens/ossel/digits_screen.h"
#include "screens/ossel/ossel_screen_state.h"
#include "screens/ossel/shorter_screen.h"
#include "screens/ossel/wattmeter_screen.h"
#include "screens/ossel/wave_screen.h"
#include "screens/ossel/welder_screen.h"
#include "tests/screens/ossel/ossel_fixture.h"
#include "tests/support/comparison_edges.h"
#include "tests/support/temp_dir.h"

namespace {

using ossel_test::Harness;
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
    g_SetCurrent = 1000;
    g_UsbProtectVoltage = 5000;
    g_MeasVoltage = 5000;
    g_MeasCurrent = 1000;
    g_QcCurrent = 0;
    g_PdCurrent = 0;
    g_WelderVoltage = 0;
    g_OsselState.complexView = 0;
    g_OsselState.digitsView = 0;
    write(value);
    for (int pass = 1; pass < kPasses; ++pass) {
        h.at(pass).ticks(testing_support::kTick100ms | testing_support::kTick200ms | testing_support::kTick500ms);
    }
    h.at(kPasses).snapshot().stopRun();
    h.run(screen);
    return h.snapshots().at(0);
}

// The Complex screen writes "Angle.txt" into the current folder.
struct OsselComparisonEdges : testing::Test {
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch{scratch.path()};
};

void FromProtection(std::int64_t v) { g_SetVoltage = static_cast<std::uint16_t>(g_UsbProtectVoltage + v); }

// Lit only while the set voltage lies below the protection: at equality as above it.
TEST_F(OsselComparisonEdges, TheProtectionMarkIsLitWhileTheSetVoltageIsBelowTheProtection) {
    const EdgeCase cases[] = {
        {"Digits USB plug", OsselDigitsScreen, {12, 176, 40, 20}, FromProtection, 0, kAbove, kFar},
        {"Digits protection voltage", OsselDigitsScreen, {8, 209, 72, 16}, FromProtection, 0, kAbove, kFar},
        {"Complex USB plug", OsselComplexScreen, {368, 2, 40, 20}, FromProtection, 0, kAbove, kFar},
    };
    ExpectSidesMeetAtTheirEdges(Frame, cases);
}

void VoltageAbove(std::int64_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage + gap); }
void VoltageBelow(std::int64_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage - gap); }
void CurrentAbove(std::int64_t gap) { g_MeasCurrent = static_cast<std::uint32_t>(g_SetCurrent + gap); }

TEST_F(OsselComparisonEdges, AReadingNearItsSetPointShowsTheSetPointUpToTheEdge) {
    const EdgeCase cases[] = {
        {"Complex voltage", OsselComplexScreen, {368, 24, 106, 29}, VoltageAbove, 1},
        {"Digits voltage", OsselDigitsScreen, {100, 50, 156, 43}, VoltageAbove, 1},
        {"Digits voltage below", OsselDigitsScreen, {100, 50, 156, 43}, VoltageBelow, 1},
        {"Digits current", OsselDigitsScreen, {100, 110, 156, 43}, CurrentAbove, 1},
        {"WattMeter voltage", OsselWattMeterScreen, {132, 38, 110, 23}, VoltageAbove, 1},
        {"Shorter voltage", OsselShorterScreen, {220, 108, 148, 30}, VoltageAbove, 5},
        {"Wave OSC voltage", OsselWaveScreen, {244, 282, 72, 17}, VoltageAbove, 5},
        {"Wave OSC voltage below", OsselWaveScreen, {244, 282, 72, 17}, VoltageBelow, 5},
    };
    ExpectShownAsReferenceUpToTheirEdges(Frame, cases);
}

void QcCurrent(std::int64_t v) { g_QcCurrent = static_cast<std::uint16_t>(v); }
void PdCurrent(std::int64_t v) { g_PdCurrent = static_cast<std::uint16_t>(v); }
void WelderVoltage(std::int64_t v) { g_WelderVoltage = static_cast<std::uint16_t>(v); }

// The port pictures turn red from 51 mA (50 on the charger screens); the welder's message goes
// at 5.2 V.
TEST_F(OsselComparisonEdges, EachPictureChangesAtItsThreshold) {
    const EdgeCase cases[] = {
        {"Complex QC picture", OsselComplexScreen, {370, 90, 44, 20}, QcCurrent, 51},
        {"Complex PD picture", OsselComplexScreen, {370, 114, 44, 20}, PdCurrent, 51},
        {"Digits QC picture", OsselDigitsScreen, {388, 48, 44, 20}, QcCurrent, 51},
        {"Digits PD picture", OsselDigitsScreen, {388, 168, 44, 20}, PdCurrent, 51},
        {"WattMeter QC picture", OsselWattMeterScreen, {16, 124, 44, 20}, QcCurrent, 51},
        {"WattMeter PD picture", OsselWattMeterScreen, {16, 216, 44, 20}, PdCurrent, 51},
        {"QC screen's picture", OsselQcScreen, {325, 0, 44, 20}, QcCurrent, 50},
        {"PD screen's picture", OsselPdScreen, {325, 0, 44, 20}, PdCurrent, 50},
        {"Welder's charging message", OsselWelderScreen, {0, 100, 120, 36}, WelderVoltage, 5200},
    };
    ExpectSidesMeetAtTheirEdges(Frame, cases);
}

// The capacitor voltage turns from orange to red above 5.2 V. 5.199, 5.200 and 5.201 V all
// show as "5.20V", so only the colour tells them apart.
TEST_F(OsselComparisonEdges, TheWelderVoltageTurnsRedAboveItsChargedVoltage) {
    const EdgeCase cases[] = {
        {"Welder voltage", OsselWelderScreen, {160, 120, 168, 30}, WelderVoltage, 5200, kBelow, 1},
    };
    ExpectSidesMeetAtTheirEdges(Frame, cases);
}

}  // namespace
