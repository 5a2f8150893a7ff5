// Random readings and keys through every 6240 screen, then the last frame against a fresh draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "lcd/display_ports.h"
#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "lcd/screen_control.h"
#include "screens/6240/main_menu.h"
#include "screens/6240/port_readouts.h"
#include "screens/6240/screen_tables.h"
#include "screens/6240/supply6240_program.h"
#include "tests/support/random_screen_walk.h"
#include "tests/support/screen_harness.h"
#include "tools/screenshots/supply6240_showcase.h"

namespace {

using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteReading;
using testing_support::WriteShared;
using testing_support::WriteSteppedReading;
using R = SharedReadings;

// Each walk from a first visit: nothing kept from the screens walked before it.
const testing_support::ScreenStateReset kVisitReset(ResetSupply6240ScreenState);

// Where the readouts' rounding or width changes: mV and mA as FormatMilli4 and FormatMilli3 show
// them, 0.1 mA as the main current is read.
constexpr std::uint32_t kMilliEdges[] = {0, 5, 9995, 10000, 99995, 100000, 999995, 1000000};
// The ports also start charging at 11 mA, light their marks at 50 and 51 mA and blink from
// 4000 mA.
constexpr std::uint32_t kPortCurrentEdges[] = {0, 11, 50, 51, 3999, 4000, 9995, 10000};
constexpr std::uint32_t kVoltEdges[] = {0, 995, 1000, 9995, 10000, 12500, 29995, 30000};
// The WattMeter shows the main current in mA: 99.995 A is 999950.
constexpr std::uint32_t kTenthMilliAmpEdges[] = {0, 5, 99995, 100000, 150000, 999950, 999995, 9999500, 9999995};
constexpr std::uint32_t kSecondEdges[] = {59, 3599, 35999, 359999, 360000};
// Charge and energy in mA x s and mW x s, shown in mAh and mWh: 1, 10000 and 100000 of them.
constexpr std::uint32_t kCounterEdges[] = {3599, 3600, 35996400, 36000000, 359996400, 360000000};

// The Meter's and Digits' port readouts are drawn again only past 2 mV, 2 mA and 2 mW, and
// every main voltage readout only past 20 mV, so a reading that moved less shows what was drawn
// before, as meant. Their readings move on steps past those thresholds: port voltages by
// 100 mV and port currents from 11 mA by 50 mA, which also steps their powers by 5 mW, and the
// main voltage by 25 mV.

// FormatMilli3Short rounds to one decimal below 10 A: 9.95 A is the edge.
constexpr std::uint32_t kShortEdges[] = {0, 950, 9950, 10000};

// The instrument's settings reach the mirror with its state record, which it reads when the box
// comes (back): the settings the walk writes wait for the box to leave and return. Meanwhile
// every screen leaves on the stop flag; when the box is back the mirror applies the record and
// runs g_ScreenIndex afresh, so a menu left on a stop shows again as table entry 6.
struct StateRecord {
    std::optional<std::uint16_t> setVoltage;
    std::optional<std::uint16_t> setCurrent;
    std::optional<std::uint16_t> protectVoltage;
    std::optional<std::uint16_t> outputOn;
    std::optional<std::uint16_t> memoryVolt0;
    std::optional<std::uint16_t> memoryCurr3;
};
StateRecord g_record;

template <auto member>
void WriteRecord(std::uint32_t v) {
    g_record.*member = static_cast<std::uint16_t>(v);
}

// The protection voltage at the set voltage the record brings, one below and above it, and one
// fine knob step away, where the next step reaches it.
constexpr std::int32_t kProtectOffsets[] = {-100, -1, 0, 1, 100};
void WriteProtectAboutSet(std::uint32_t v) {
    const std::int32_t set = g_record.setVoltage.value_or(g_SetVoltage);
    g_record.protectVoltage = static_cast<std::uint16_t>(std::clamp(set + kProtectOffsets[v], 0, 30000));
}

template <typename T>
void ApplyField(std::optional<std::uint16_t>& field, platform::SharedValue<T>& setting) {
    if (field) setting = static_cast<T>(*field);
    field.reset();
}

constexpr std::uint32_t kBoxLeaves = 7;  // one write in eight of this value takes the box away
void WriteBoxLeaves(std::uint32_t v) {
    if (v == kBoxLeaves) g_LcdPort6240.stopFlag = 1;
}

// True, with the box back and its record applied, when the run ended on a stop.
bool BoxCameBack() {
    if (g_LcdPort6240.stopFlag == 0) return false;
    g_LcdPort6240.stopFlag = 0;
    ApplyField(g_record.setVoltage, g_SetVoltage);
    ApplyField(g_record.setCurrent, g_SetCurrent);
    ApplyField(g_record.protectVoltage, g_ProtectVoltage);
    ApplyField(g_record.outputOn, g_OutputOn);
    ApplyField(g_record.memoryVolt0, g_MemoryVolt[0]);
    ApplyField(g_record.memoryCurr3, g_MemoryCurr[3]);
    return true;
}

void WriteTIndicator0(std::uint32_t v) { g_TIndicator[0] = static_cast<std::uint16_t>(v); }
void WriteTIndicator1(std::uint32_t v) { g_TIndicator[1] = static_cast<std::uint16_t>(v); }

constexpr WalkValue kValues[] = {
    {"g_MeasVoltage", WriteSteppedReading<&R::g_MeasVoltage, 25>, 0, 30000, kVoltEdges},
    {"g_MeasCurrent", WriteReading<&R::g_MeasCurrent>, 0, 100000, kTenthMilliAmpEdges},
    {"g_QcVoltage", WriteSteppedReading<&R::g_QcVoltage, 100>, 0, 20000, kVoltEdges},
    {"g_QcCurrent", WriteSteppedReading<&R::g_QcCurrent, 50, 11>, 0, 5000, kPortCurrentEdges},
    {"g_Pd1Voltage", WriteSteppedReading<&R::g_Pd1Voltage, 100>, 0, 20000, kVoltEdges},
    {"g_Pd1Current", WriteSteppedReading<&R::g_Pd1Current, 50, 11>, 0, 5000, kPortCurrentEdges},
    {"g_Pd2Voltage", WriteSteppedReading<&R::g_Pd2Voltage, 100>, 0, 20000, kVoltEdges},
    {"g_Pd2Current", WriteSteppedReading<&R::g_Pd2Current, 50, 11>, 0, 5000, kPortCurrentEdges},
    {"g_MainSeconds", WriteReading<&R::g_MainSeconds>, 0, 360000, kSecondEdges},
    {"g_MainCharge", WriteReading<&R::g_MainCharge>, 0, 400000000, kCounterEdges},
    {"g_MainEnergy", WriteReading<&R::g_MainEnergy>, 0, 400000000, kCounterEdges},
    {"g_QcSeconds", WriteReading<&R::g_QcSeconds>, 0, 360000, kSecondEdges},
    {"g_QcCharge", WriteReading<&R::g_QcCharge>, 0, 400000000, kCounterEdges},
    {"g_QcEnergy", WriteReading<&R::g_QcEnergy>, 0, 400000000, kCounterEdges},
    {"g_Pd1Seconds", WriteReading<&R::g_Pd1Seconds>, 0, 360000, kSecondEdges},
    {"g_Pd1Charge", WriteReading<&R::g_Pd1Charge>, 0, 400000000, kCounterEdges},
    {"g_Pd1Energy", WriteReading<&R::g_Pd1Energy>, 0, 400000000, kCounterEdges},
    {"g_Pd2Seconds", WriteReading<&R::g_Pd2Seconds>, 0, 360000, kSecondEdges},
    {"g_Pd2Charge", WriteReading<&R::g_Pd2Charge>, 0, 400000000, kCounterEdges},
    {"g_Pd2Energy", WriteReading<&R::g_Pd2Energy>, 0, 400000000, kCounterEdges},
    {"g_ClockHour", WriteShared<g_ClockHour>, 0, 23, {}, false},
    {"g_ClockMinute", WriteShared<g_ClockMinute>, 0, 59, {}, false},
    {"g_ClockSecond", WriteShared<g_ClockSecond>, 0, 59, {}, false},
    {"g_TIndicator[0]", WriteTIndicator0, 0, 1, {}, false},
    {"g_TIndicator[1]", WriteTIndicator1, 0, 1, {}, false},
    {"record g_SetVoltage", WriteRecord<&StateRecord::setVoltage>, 0, 30000, kVoltEdges, false},
    {"record g_SetCurrent", WriteRecord<&StateRecord::setCurrent>, 0, 6000, kMilliEdges, false},
    {"record g_ProtectVoltage", WriteRecord<&StateRecord::protectVoltage>, 0, 30000, kVoltEdges, false},
    {"record g_ProtectVoltage about g_SetVoltage", WriteProtectAboutSet, 0, std::size(kProtectOffsets) - 1, {}, false},
    {"record g_OutputOn", WriteRecord<&StateRecord::outputOn>, 0, 1, {}, false},
    {"record g_MemoryVolt[0]", WriteRecord<&StateRecord::memoryVolt0>, 0, 30000, kVoltEdges, false},
    {"record g_MemoryCurr[3]", WriteRecord<&StateRecord::memoryCurr3>, 0, 10000, kShortEdges, false},
    {"the box leaves and comes back", WriteBoxLeaves, 0, kBoxLeaves, {}, false},
};

void WriteMemoryVolt0(std::uint32_t v) { g_MemoryVolt[0] = static_cast<std::uint16_t>(v); }
void WriteMemoryVolt3(std::uint32_t v) { g_MemoryVolt[3] = static_cast<std::uint16_t>(v); }
void WriteMemoryCurr0(std::uint32_t v) { g_MemoryCurr[0] = static_cast<std::uint16_t>(v); }
void WriteMemoryCurr3(std::uint32_t v) { g_MemoryCurr[3] = static_cast<std::uint16_t>(v); }

constexpr std::uint32_t kBrightnessEdges[] = {10, 20, 100};

// The instrument's settings come with its state record, read once as the program starts.
constexpr WalkValue kStartValues[] = {
    {"g_SetVoltage", WriteShared<g_SetVoltage>, 0, 30000, kVoltEdges, false},
    {"g_SetCurrent", WriteShared<g_SetCurrent>, 0, 6000, kMilliEdges, false},
    {"g_ProtectVoltage", WriteShared<g_ProtectVoltage>, 0, 30000, kVoltEdges, false},
    {"g_OutputOn", WriteShared<g_OutputOn>, 0, 1, {}, false},
    {"g_PowerMode", WriteShared<g_PowerMode>, 0, 1, {}, false},
    {"g_BeepOn", WriteShared<g_BeepOn>, 0, 1, {}, false},
    {"g_MeterScale", WriteShared<g_MeterScale>, 0, 5},
    {"g_ChargerChannel", WriteShared<g_ChargerChannel>, 0, 2},
    {"g_MenuSelection", WriteShared<g_MenuSelection>, 0, 5},
    {"g_VoltKnobStep", WriteShared<g_VoltKnobStep>, 0, 1, {}, false},
    {"g_VoltKnobLock", WriteShared<g_VoltKnobLock>, 0, 1, {}, false},
    {"g_CurrKnobStep", WriteShared<g_CurrKnobStep>, 0, 1, {}, false},
    {"g_CurrKnobLock", WriteShared<g_CurrKnobLock>, 0, 1, {}, false},
    {"g_MemoryVolt[0]", WriteMemoryVolt0, 0, 30000, kVoltEdges},
    {"g_MemoryVolt[3]", WriteMemoryVolt3, 0, 30000, kVoltEdges},
    {"g_MemoryCurr[0]", WriteMemoryCurr0, 0, 10000, kShortEdges},
    {"g_MemoryCurr[3]", WriteMemoryCurr3, 0, 10000, kShortEdges},
    {"g_LcdBrightness", WriteShared<g_LcdBrightness>, 20, 100, kBrightnessEdges},
    {"g_ScreenOffMinutes", WriteShared<g_ScreenOffMinutes>, 0, 20},
    {"g_MessagePrompt", WriteShared<g_MessagePrompt>, 0, 1, {}, false},
};

// Screens: 0 Meter, 1 Digits, 2 Wave OSC, 3 WattMeter, 4 charger, 5 Config, 6 the menu as the
// mirror's table holds it.
constexpr int kMenuEntry = 6;

template <auto& current>
bool Blinks() {
    return current >= kPortCurrentBlinking;
}
constexpr auto kQcBlinks = Blinks<g_QcCurrent>;
constexpr auto kPd1Blinks = Blinks<g_Pd1Current>;
constexpr auto kPd2Blinks = Blinks<g_Pd2Current>;

constexpr WalkMask kMasks[] = {
    {"the Meter's two marks over the dial swing with the 100 ms count", 0, 4, 2, 88, 16},
    {"a port's charging mark blinks above 3999 mA", 0, 348, 50, 40, 40, kQcBlinks},
    {"a port's charging mark blinks above 3999 mA", 0, 348, 148, 40, 40, kPd1Blinks},
    {"a port's charging mark blinks above 3999 mA", 0, 348, 246, 40, 40, kPd2Blinks},
    {"a port's charging mark blinks above 3999 mA", 1, 345, 72, 40, 40, kQcBlinks},
    {"a port's charging mark blinks above 3999 mA", 1, 345, 152, 40, 40, kPd1Blinks},
    {"a port's charging mark blinks above 3999 mA", 1, 345, 232, 40, 40, kPd2Blinks},
    {"a port's charging mark blinks above 3999 mA", 3, 16, 88, 40, 40, kQcBlinks},
    {"a port's charging mark blinks above 3999 mA", 3, 16, 157, 40, 40, kPd1Blinks},
    {"a port's charging mark blinks above 3999 mA", 3, 16, 226, 40, 40, kPd2Blinks},
    {"the wave chart's trace is the history of readings", 2, 20, 0, 460, 262},
    {"the charger chart's trace is its history of readings", 4, 19, 0, 302, 263},
    {"the highlighted tile's name blinks once a second", testing_support::kMenuScreen, 0, 124, 480, 16},
    {"the highlighted tile's name blinks once a second", testing_support::kMenuScreen, 0, 224, 480, 16},
    {"the highlighted tile's name blinks once a second", kMenuEntry, 0, 124, 480, 16},
    {"the highlighted tile's name blinks once a second", kMenuEntry, 0, 224, 480, 16},
};

// The menu sets English when the run drops or the box leaves, for the mirror to read the
// instrument's language again with its next state record; the walk has no record of it, so
// the language is kept as the record would bring it back.
std::int32_t MenuKeepingTheLanguage() {
    const std::uint8_t language = g_Language;
    const std::int32_t chosen = Supply6240MainMenu();
    if (g_bScreenRun == 0 || g_LcdPort6240.stopFlag != 0) g_Language = language;
    BoxCameBack();
    return chosen;
}

// The menu as the mirror runs it on SCREEN_RET_MENU: from its own table place.
std::int32_t MenuFromAScreen() {
    g_ScreenIndex = kSupply6240MenuIndex;
    return MenuKeepingTheLanguage();
}

// A screen whose run a stop ends is run again once the box is back.
template <std::size_t index>
std::int32_t ScreenUntilTheBoxLeaves() {
    const std::int32_t result = g_Supply6240MirrorScreens[index]();
    return BoxCameBack() ? 0 : result;
}

const ScreenProgram& WalkedProgram() {
    static const SCREEN_FUNC screens[kSupply6240MirrorScreenCount] = {
        ScreenUntilTheBoxLeaves<0>, ScreenUntilTheBoxLeaves<1>, ScreenUntilTheBoxLeaves<2>,
        ScreenUntilTheBoxLeaves<3>, ScreenUntilTheBoxLeaves<4>, ScreenUntilTheBoxLeaves<5>,
        MenuKeepingTheLanguage};
    static const ScreenProgram program = [] {
        ScreenProgram p = Supply6240MirrorProgram();
        p.screens = screens;
        p.menu = MenuFromAScreen;
        return p;
    }();
    return program;
}

void ApplyState(std::uint8_t language) {
    g_record = StateRecord{};
    ApplySupply6240ShowcaseState(language);
}

TEST(Supply6240RandomWalk, EveryScreenEqualsAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "6240",
        .program = WalkedProgram,
        .applyState = ApplyState,
        .languageCount = 4,
        .values = kValues,
        .startValues = kStartValues,
        .keys = testing_support::kSupplyPanelKeys,
        .masks = kMasks,
        .walkTicks = 1500,
        .ciSeeds = 48,
    });
}

}  // namespace
