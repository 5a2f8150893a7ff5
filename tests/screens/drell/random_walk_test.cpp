// Random readings and keys through every Drell screen and its menu, then the last frame against
// a fresh draw.
#include <gtest/gtest.h>

#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/drell/charger_test_layout.h"
#include "screens/drell/config_items.h"
#include "screens/drell/drell_program.h"
#include "screens/drell/drell_screen_state.h"
#include "tests/support/random_screen_walk.h"
#include "tests/support/screen_harness.h"
#include "tests/support/temp_dir.h"
#include "tools/screenshots/drell_showcase.h"

namespace {

using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteReading;
using testing_support::WriteShared;
using R = SharedReadings;

// Each walk from a first visit: nothing kept from the screens walked before it.
const testing_support::ScreenStateReset kVisitReset(ResetDrellScreenState);

constexpr std::uint32_t Negative(std::int32_t v) { return static_cast<std::uint32_t>(v); }

// Where the readouts' rounding or width changes: mV and mA as FormatMilli4 and FormatMilli3 show
// them, and the set points' knob ends.
constexpr std::uint32_t kVoltEdges[] = {0, 100, 995, 1000, 8400, 9995, 10000, 12000, 29995, 30000};
// The same for settings, without 0: one below it would be 0xFFFF, which no setting holds.
constexpr std::uint32_t kSetVoltEdges[] = {100, 995, 1000, 8400, 9995, 10000, 12000, 29995, 30000};
// The main current in uA: the units' ends as FormatMicroAmps rounds them, and the needles' full
// scales.
constexpr std::uint32_t kMicroAmpEdges[] = {0,      500,     999,     1000,    9999,     10000,   50000,
                                            99995,  100000,  250000,  500000,  2500000,  5000000, 9999995,
                                            10000000, 99999995};
// Port currents in mA: the QC current's 10 mA threshold, the ends of FormatMilli4's decades and
// the charger needle's 5 A.
constexpr std::uint32_t kPortMilliAmpEdges[] = {0, 1, 3, 10, 11, 13, 995, 1000, 2500, 5000, 9995, 10000};
constexpr std::uint32_t kSetCurrentEdges[] = {100, 600, 995, 1000, 9995, 10000};
constexpr std::uint32_t kSecondEdges[] = {59, 3599, 35999, 359999, 360000, 35999999, 36000000};
// mA*s and mW*s: 9999, 99999 and 100000 whole hours.
constexpr std::uint32_t kCounterEdges[] = {35996400, 359996400, 360000000};
// The tester's ranges: its format's ends for each function, either sign.
constexpr std::uint32_t kTesterEdges[] = {Negative(-99999), Negative(-99998), Negative(-9999), Negative(-9998),
                                          0,     999,     1000,    2999,   3000,   9998,  9999,
                                          99998, 99999,   999999,  1000000, 9999998, 9999999};
constexpr std::uint32_t kPercentEdges[] = {9, 10, 20, 21, 99, 100, 101};
constexpr std::uint32_t kThresholdEdges[] = {9, 10, 20, 200, 201};

template <int memory>
void WriteMemoryVolt(std::uint32_t v) {
    g_MemoryVolt[memory] = static_cast<std::uint16_t>(v);
}
template <int memory>
void WriteMemoryCurr(std::uint32_t v) {
    g_MemoryCurr[memory] = static_cast<std::uint16_t>(v);
}

// The measured voltage either side of the set point's 20 mV, the current either side of its
// 1 uA, the protection either side of the set point.
constexpr std::uint32_t kVoltageNear = 22;
constexpr std::uint32_t kVoltageNearEdges[] = {kVoltageNear - 20, kVoltageNear, kVoltageNear + 20};
void WriteVoltageNearSet(std::uint32_t v) {
    g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage + v - kVoltageNear);
}
constexpr std::uint32_t kCurrentNear = 3;
constexpr std::uint32_t kCurrentNearEdges[] = {kCurrentNear - 2, kCurrentNear, kCurrentNear + 2};
void WriteCurrentNearSet(std::uint32_t v) { g_MeasCurrent = std::uint32_t{g_SetCurrent} * 1000 + v - kCurrentNear; }
constexpr std::uint32_t kProtectNear = 2;
constexpr std::uint32_t kProtectNearEdges[] = {kProtectNear};
void WriteProtectNearSet(std::uint32_t v) {
    g_ProtectVoltage = static_cast<std::uint16_t>(g_SetVoltage + v - kProtectNear);
}
// A port's current where it starts to be shown, with its power at 0.
constexpr std::uint32_t kQcShownEdges[] = {10};
constexpr std::uint32_t kPdShownEdges[] = {1};
void WriteIdleQc(std::uint32_t v) {
    g_QcVoltage = 0;
    g_QcCurrent = static_cast<std::uint16_t>(v);
}
void WriteIdlePd1(std::uint32_t v) {
    g_Pd1Voltage = 0;
    g_Pd1Current = static_cast<std::uint16_t>(v);
}
void WriteIdlePd2(std::uint32_t v) {
    g_Pd2Voltage = 0;
    g_Pd2Current = static_cast<std::uint16_t>(v);
}

constexpr WalkValue kValues[] = {
    {"g_MeasVoltage", WriteReading<&R::g_MeasVoltage>, 0, 30000, kVoltEdges},
    {"g_MeasCurrent", WriteReading<&R::g_MeasCurrent>, 0, 10000000, kMicroAmpEdges},
    {"g_QcVoltage", WriteReading<&R::g_QcVoltage>, 0, 20000, kVoltEdges},
    {"g_QcCurrent", WriteReading<&R::g_QcCurrent>, 0, 5000, kPortMilliAmpEdges},
    {"g_Pd1Voltage", WriteReading<&R::g_Pd1Voltage>, 0, 20000, kVoltEdges},
    {"g_Pd1Current", WriteReading<&R::g_Pd1Current>, 0, 5000, kPortMilliAmpEdges},
    {"g_Pd2Voltage", WriteReading<&R::g_Pd2Voltage>, 0, 20000, kVoltEdges},
    {"g_Pd2Current", WriteReading<&R::g_Pd2Current>, 0, 5000, kPortMilliAmpEdges},
    {"g_QcSeconds", WriteReading<&R::g_QcSeconds>, 0, 360000, kSecondEdges},
    {"g_QcCharge", WriteReading<&R::g_QcCharge>, 0, 360000000, kCounterEdges},
    {"g_QcEnergy", WriteReading<&R::g_QcEnergy>, 0, 360000000, kCounterEdges},
    {"g_Pd1Seconds", WriteReading<&R::g_Pd1Seconds>, 0, 360000, kSecondEdges},
    {"g_Pd1Charge", WriteReading<&R::g_Pd1Charge>, 0, 360000000, kCounterEdges},
    {"g_Pd1Energy", WriteReading<&R::g_Pd1Energy>, 0, 360000000, kCounterEdges},
    {"g_Pd2Seconds", WriteReading<&R::g_Pd2Seconds>, 0, 360000, kSecondEdges},
    {"g_Pd2Charge", WriteReading<&R::g_Pd2Charge>, 0, 360000000, kCounterEdges},
    {"g_Pd2Energy", WriteReading<&R::g_Pd2Energy>, 0, 360000000, kCounterEdges},
    {"g_TesterFunction", WriteReading<&R::g_TesterFunction>, 0, 4},
    {"g_TesterValue", WriteReading<&R::g_TesterValue>, Negative(-100000), 10000000, kTesterEdges},
    {"g_ClockHour", WriteShared<g_ClockHour>, 0, 23, {}, false},
    {"g_ClockMinute", WriteShared<g_ClockMinute>, 0, 59, {}, false},
    {"g_ClockSecond", WriteShared<g_ClockSecond>, 0, 59, {}, false},
    // Settings a stored set or the instrument can change while a screen shows them.
    {"g_SetVoltage", WriteShared<g_SetVoltage>, 0, 30000, kSetVoltEdges, false},
    {"g_SetCurrent", WriteShared<g_SetCurrent>, 100, 10000, kSetCurrentEdges, false},
    {"g_DrellCurrentSet2", WriteShared<g_DrellCurrentSet2>, 0, 10000, kSetCurrentEdges, false},
    {"g_ProtectVoltage", WriteShared<g_ProtectVoltage>, 0, 8400, kSetVoltEdges},
    // Pairs that meet where a screen compares them.
    {"g_MeasVoltage near g_SetVoltage", WriteVoltageNearSet, 0, 2 * kVoltageNear, kVoltageNearEdges, false},
    {"g_MeasCurrent near g_SetCurrent", WriteCurrentNearSet, 0, 2 * kCurrentNear, kCurrentNearEdges, false},
    {"g_ProtectVoltage near g_SetVoltage", WriteProtectNearSet, 0, 2 * kProtectNear, kProtectNearEdges, false},
    {"g_QcCurrent across 10 mA at 0 V", WriteIdleQc, 0, 20, kQcShownEdges, false},
    {"g_Pd1Current across 0 mA at 0 V", WriteIdlePd1, 0, 3, kPdShownEdges, false},
    {"g_Pd2Current across 0 mA at 0 V", WriteIdlePd2, 0, 3, kPdShownEdges, false},
};

// The program's own settings, as another program left them; only the program's keys change them.
constexpr WalkValue kStartValues[] = {
    {"g_DrellCurrentMode", WriteShared<g_DrellCurrentMode>, 0, 1, {}, false},
    {"g_OutputOn", WriteShared<g_OutputOn>, 0, 1, {}, false},
    {"g_PowerMode", WriteShared<g_PowerMode>, 0, 1, {}, false},
    {"g_VoltKnobStep", WriteShared<g_VoltKnobStep>, 0, 1, {}, false},
    {"g_CurrKnobStep", WriteShared<g_CurrKnobStep>, 0, 1, {}, false},
    {"g_VoltKnobLock", WriteShared<g_VoltKnobLock>, 0, 1, {}, false},
    {"g_CurrKnobLock", WriteShared<g_CurrKnobLock>, 0, 1, {}, false},
    // The memories are written only by the program's own store keys.
    {"g_MemoryVolt[0]", WriteMemoryVolt<0>, 0, 30000, kSetVoltEdges, false},
    {"g_MemoryVolt[1]", WriteMemoryVolt<1>, 0, 30000, kSetVoltEdges, false},
    {"g_MemoryVolt[2]", WriteMemoryVolt<2>, 0, 30000, kSetVoltEdges, false},
    {"g_MemoryVolt[3]", WriteMemoryVolt<3>, 0, 30000, kSetVoltEdges, false},
    {"g_MemoryCurr[0]", WriteMemoryCurr<0>, 100, 10000, kSetCurrentEdges, false},
    {"g_MemoryCurr[1]", WriteMemoryCurr<1>, 100, 10000, kSetCurrentEdges, false},
    {"g_MemoryCurr[2]", WriteMemoryCurr<2>, 100, 10000, kSetCurrentEdges, false},
    {"g_MemoryCurr[3]", WriteMemoryCurr<3>, 100, 10000, kSetCurrentEdges, false},
    {"g_SubMode", WriteShared<g_SubMode>, 0, 1, {}, false},
    {"g_MeterScale", WriteShared<g_MeterScale>, 0, 6, {}, false},
    {"g_WaveVoltScale", WriteShared<g_WaveVoltScale>, 0, 2},
    {"g_TesterMode", WriteShared<g_TesterMode>, 0, 4, {}, false},
    {"g_TesterReady", WriteReading<&R::g_TesterReady>, 0, 1, {}, false},
    {"g_BeepOn", WriteShared<g_BeepOn>, 0, 1, {}, false},
    {"g_TipsOn", WriteShared<g_TipsOn>, 0, 1, {}, false},
    {"g_LcdBrightness", WriteShared<g_LcdBrightness>, 20, 100, kPercentEdges},
    {"g_ScreenOffMinutes", WriteShared<g_ScreenOffMinutes>, 0, 20},
    {"g_ChargeReminder", WriteShared<g_ChargeReminder>, 0, 1, {}, false},
    {"g_ShortThreshold", WriteShared<g_ShortThreshold>, 20, 200, kThresholdEdges},
    {"g_DiodeTestBeep", WriteShared<g_DiodeTestBeep>, 0, 1, {}, false},
    {"g_DrellState.configItem", WriteShared<g_DrellState.configItem>, 0, 9, {}, false},
    {"g_DrellState.chargerPort", WriteShared<g_DrellState.chargerPort>, 0, 2, {}, false},
};

// Screens: 0 Needle/Wave, 1 Digital, 2 Wave OSC, 3 NeedleMeter, 4 MultiMeter, 5 WattMeter,
// 6 QC/PD Test, 7 Config.
constexpr WalkMask kMasks[] = {
    {"the Needle/Wave trace is the history of readings", 0, 28, 186, 575, 235},
    {"the Wave OSC trace is the history of readings", 2, 40, 10, 720, 360},
    {"the QC/PD Test trace is its port's history of readings", 6, 36, 36, 460, 298},
    {"the menu's tiles and names follow its selection (and the selected tile rocks), and a fresh menu "
     "takes its selection from the screen it was called from",
     testing_support::kMenuScreen, 0, 80, 620, 300},
    {"the menu's description follows its selection too", testing_support::kMenuScreen, 0, 400, 800, 22},
};

TEST(DrellRandomWalk, EveryScreenEqualsAFreshDrawAfterRandomUse) {
    // The NeedleMeter and QC/PD Test screens write "MV_Angle.txt" into the current folder.
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch(scratch.path());
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "Drell",
        .program = DrellProgram,
        .applyState = ApplyDrellShowcaseState,
        .languageCount = 2,
        .values = kValues,
        .startValues = kStartValues,
        .keys = testing_support::kSupplyPanelKeys,
        .masks = kMasks,
        .ciSeeds = 30,
    });
}

}  // namespace
