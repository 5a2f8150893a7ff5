// Random readings and keys through every Brann screen and its menu, then the last frame
// against a fresh draw.
#include <gtest/gtest.h>

#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "screens/brann/brann_program.h"
#include "screens/brann/brann_screen_state.h"
#include "screens/common/key_codes.h"
#include "tests/support/random_screen_walk.h"
#include "tests/support/screen_harness.h"
#include "tools/screenshots/brann_showcase.h"

namespace {

using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteReading;
using testing_support::WriteShared;
using R = SharedReadings;

// Each walk from a first visit: nothing kept from the screens walked before it.
const testing_support::ScreenStateReset kVisitReset(ResetBrannScreenState);

// Where the readouts' rounding or width changes, as FormatMilli4 and FormatMilli3 show mV and
// mA: the decimals at 10 and 100, the x.xx5 roundings, the port pictures at 50 mA, the red port
// voltage above 6 V, the welder's 5.2 V, the power's 999.99 W at 30 V (33333 mA).
constexpr std::uint32_t kVoltEdges[] = {0, 5, 995, 1000, 5200, 6000, 9995, 10000, 10005, 29995, 30000};
constexpr std::uint32_t kCurrentEdges[] = {0, 50, 995, 1000, 9995, 10000, 10005, 24995, 33333, 99995, 100000};
constexpr std::uint32_t kPortCurrentEdges[] = {0, 50, 995, 1000, 4995, 9995, 10000};
constexpr std::uint32_t kCableEdges[] = {995, 1000, 2000, 5000, 5200, 6000, 9995, 10000};
constexpr std::uint32_t kSetCurrentEdges[] = {500, 995, 1000, 6000, 9995, 10000, 24995, 25000};
constexpr std::uint32_t kPulseEdges[] = {9, 10, 99, 100};
// The Config screen's counts and the Shorter's "%2d" duration, the brightness's "%3d%%" and the
// box number's "%5d".
constexpr std::uint32_t kCountEdges[] = {0, 9, 10, 20};
constexpr std::uint32_t kPercentEdges[] = {10, 99, 100};
constexpr std::uint32_t kBoxNumberEdges[] = {9999, 10000, 65535};

void WriteQcNeedle(std::uint32_t v) { g_QcAux[1] = static_cast<std::uint16_t>(v); }

constexpr std::uint16_t kComplexScreen = 0;

// The Complex screen draws a reading again only when it moves more than 2 from the value it
// last drew, so that a reading's last digit does not flicker. While it runs, the walk moves its
// readings by 0 or by more than 2: a smaller step would be kept from the panel by design.
template <auto member>
void WriteSteadied(std::uint32_t value) {
    auto& field = g_Readings.*member;
    const auto next = static_cast<decltype(field.load())>(value);
    const auto last = field.load();
    const auto gap = next > last ? next - last : last - next;
    if (g_ScreenIndex == kComplexScreen && gap != 0 && gap <= 2) return;
    field = next;
}

// Readings that meet their set points at the edges the screens compare them at: the status
// light's current against the set current at equality, and the voltage against the set
// voltage across the 5 mV within which the set point is shown.
void WriteMeasCurrentAtSetCurrent(std::uint32_t v) { WriteSteadied<&R::g_MeasCurrent>(g_SetCurrent + v - 1); }
void WriteMeasVoltageNearSetVoltage(std::uint32_t v) { WriteSteadied<&R::g_MeasVoltage>(g_SetVoltage + v - 7); }

constexpr WalkValue kValues[] = {
    {"g_MeasVoltage", WriteSteadied<&R::g_MeasVoltage>, 0, 30000, kVoltEdges},
    {"g_MeasCurrent", WriteSteadied<&R::g_MeasCurrent>, 0, 25000, kCurrentEdges},
    {"g_MainNeedle", WriteReading<&R::g_MainNeedle>, 0, 25000, kCurrentEdges},
    {"g_CableVoltage", WriteSteadied<&R::g_CableVoltage>, 0, 5200, kCableEdges},
    {"g_CableCurrent", WriteSteadied<&R::g_CableCurrent>, 0, 6000, kCableEdges},
    {"g_CableNeedle", WriteReading<&R::g_CableNeedle>, 0, 6000, kCableEdges},
    {"g_QcVoltage", WriteSteadied<&R::g_QcVoltage>, 0, 20000, kVoltEdges},
    {"g_QcCurrent", WriteSteadied<&R::g_QcCurrent>, 0, 5000, kPortCurrentEdges},
    {"g_QcAux[1]", WriteQcNeedle, 0, 5000, kPortCurrentEdges},
    {"g_PdVoltage", WriteSteadied<&R::g_PdVoltage>, 0, 20000, kVoltEdges},
    {"g_PdCurrent", WriteSteadied<&R::g_PdCurrent>, 0, 5000, kPortCurrentEdges},
    {"g_PdNeedle", WriteReading<&R::g_PdNeedle>, 0, 5000, kPortCurrentEdges},
    {"g_WelderVoltage", WriteReading<&R::g_WelderVoltage>, 0, 6000, kVoltEdges},
    {"g_MeasCurrent at g_SetCurrent", WriteMeasCurrentAtSetCurrent, 0, 2, {}, false},
    {"g_MeasVoltage near g_SetVoltage", WriteMeasVoltageNearSetVoltage, 0, 14, {}, false},
};

// The tile the menu comes up with; past 9 the menu takes the first.
void WriteMenuSelection(std::uint32_t v) { g_BrannState.menuSelection = static_cast<std::uint16_t>(v); }

// The settings the program keeps and only its own keys change, from any value they may hold.
constexpr WalkValue kStartValues[] = {
    {"g_SetVoltage", WriteShared<g_SetVoltage>, 0, 30000, kVoltEdges, false},
    {"g_SetCurrent", WriteShared<g_SetCurrent>, 0, 25000, kSetCurrentEdges, false},
    {"g_CableSetVoltage", WriteShared<g_CableSetVoltage>, 2000, 5200, kCableEdges, false},
    {"g_CableSetCurrent", WriteShared<g_CableSetCurrent>, 500, 6000, kCableEdges, false},
    {"g_OutputOn", WriteShared<g_OutputOn>, 0, 1, {}, false},
    {"g_CableOutputOn", WriteShared<g_CableOutputOn>, 0, 1, {}, false},
    {"g_CcMode", WriteShared<g_CcMode>, 0, 1, {}, false},
    {"g_KnobLock", WriteShared<g_KnobLock>, 0, 1, {}, false},
    // The screens take these past their ranges as the first or last of them.
    {"g_BrannChannel", WriteShared<g_BrannChannel>, 0, 3},
    {"g_MeterChannel", WriteShared<g_MeterChannel>, 0, 3},
    {"g_MeterScale", WriteShared<g_MeterScale>, 0, 7},
    {"g_ShortPeriod", WriteShared<g_ShortPeriod>, 0, 20, kCountEdges, false},
    {"g_WeldPulse1Ms", WriteShared<g_WeldPulse1Ms>, 2, 10, kPulseEdges, false},
    {"g_WeldPeriodMs", WriteShared<g_WeldPeriodMs>, 10, 500, kPulseEdges, false},
    {"g_WeldPulse2Ms", WriteShared<g_WeldPulse2Ms>, 0, 120, kPulseEdges, false},
    {"g_LcdBrightness", WriteShared<g_LcdBrightness>, 10, 100, kPercentEdges, false},
    {"g_ScreenOffMinutes", WriteShared<g_ScreenOffMinutes>, 0, 20, kCountEdges, false},
    {"g_BeepOn", WriteShared<g_BeepOn>, 0, 1, {}, false},
    {"g_BoxNumber", WriteShared<g_BoxNumber>, 0, 65535, kBoxNumberEdges, false},
    {"the menu's tile", WriteMenuSelection, 0, 9},
};

constexpr std::uint8_t kKeys[] = {
    KEY_F1,      KEY_F1_HOLD,     KEY_F2,         KEY_F2_HOLD,    KEY_F3, KEY_F3_HOLD,
    KEY_F4,      KEY_F4_HOLD,     KEY_KNOB1_RIGHT, KEY_KNOB1_LEFT, KEY_KNOB1_PUSH,
};

using testing_support::kAnyScreen;
using testing_support::kMenuScreen;

// Screens: 0 Complex, 1 Digits, 2 Power, 3 Shorter, 4 Cables, 5 Battery, 6 QC, 7 PD, 8 Welder,
// 9 Config.
constexpr WalkMask kMasks[] = {
    {"the title clock runs on its own", kAnyScreen, 256, 0, 40, 16},
    {"the Battery screen's clock runs on its own", 5, 256, 200, 40, 16},
    {"the Battery chart's curve is the history of the current", 5, 0, 0, 320, 180},
    {"the Config clock runs on its own", 9, 248, 8, 64, 16},
    {"the menu clock runs on its own", kMenuScreen, 220, 2, 64, 16},
    // Set points the knob changed on the Shorter screen are put back when the run ends, so the
    // fresh draw shows those it was entered with: in the set values, and in the voltage, which
    // shows its set point when the reading lies within 5 mV of it.
    {"the Shorter screen puts back its set points when the run ends: the set values", 3, 82, 174, 160, 23},
    {"the Shorter screen puts back its set points when the run ends: the voltage", 3, 132, 64, 148, 30},
    {"the Cables screen edits the voltage again on each entry: the knob mark there", 4, 10, 188, 32, 28},
    {"the Cables screen edits the voltage again on each entry: the knob mark there", 4, 210, 188, 32, 28},
    {"a Config value just changed shows its row without the walk's arrow until F2 moves on", 9, 2, 30, 16, 156},
    // Page 1's Language value stands in the same place.
    {"Config's GUI Set value is g_ScreenIndex, which entering Config sets again", 9, 216, 35, 88, 16},
};

TEST(BrannRandomWalk, EveryScreenEqualsAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "Brann",
        .program = BrannProgram,
        .applyState = ApplyBrannShowcaseState,
        .languageCount = 2,
        .values = kValues,
        .startValues = kStartValues,
        .keys = kKeys,
        .masks = kMasks,
        .loop = testing_support::WalkLoop::kMenuFirst,
        .walkTicks = 1500,
        .keyPerCent = 8,
        .ciSeeds = 20,
    });
}

}  // namespace
