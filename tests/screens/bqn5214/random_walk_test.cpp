// Random readings and keys through every BQN5214D screen, then the last frame against a fresh draw.
#include <gtest/gtest.h>

#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/bqn5214/bqn5214_program.h"
#include "screens/bqn5214/bqn5214_screen_state.h"
#include "tests/support/random_screen_walk.h"
#include "tests/support/screen_harness.h"
#include "tools/screenshots/bqn5214_showcase.h"

namespace {

using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteReading;
using testing_support::WriteShared;
using testing_support::WriteSteppedReading;
using R = SharedReadings;

// Each walk from a first visit: nothing kept from the screens walked before it.
const testing_support::ScreenStateReset kVisitReset(ResetBQN5214ScreenState);

// Where the readouts' rounding or width changes: mV and mA as FormatMilli4 and FormatMilli3
// show them, where the Needle changes its range, and where a port lights its mark (51 mA) or
// charges (11 mA).
constexpr std::uint32_t kVoltEdges[] = {0, 995, 1000, 9995, 10000, 12500, 29995, 30000};
constexpr std::uint32_t kMainCurrentEdges[] = {0, 50, 250, 500, 2500, 5000, 9995, 10000, 25000};
constexpr std::uint32_t kPortCurrentEdges[] = {0, 10, 11, 50, 51, 4050, 9995, 10000};
constexpr std::uint32_t kSecondEdges[] = {59, 3599, 35999, 359999, 360000};
// Charge and energy in mA x s and mW x s, shown in mAh and mWh: 1, 10000 and 100000 of them.
constexpr std::uint32_t kCounterEdges[] = {3599, 3600, 35996400, 36000000, 359996400, 360000000};

// The Needle's and Digits' readouts are drawn again only past 2 mV or mA (the ports' powers
// past 2 mW, the main power past 5 mW), so a reading that moved less shows what was drawn
// before, as meant. Their readings move on steps past those thresholds: voltages by 100 mV,
// the main current by 60 mA (its power then steps by 6 mW) and port currents by 50 mA (5 mW).

// The readouts compare the main current's low 16 bits; the faulty 0xFFFF and 0xFFFFFFFF come
// as they are.
void WriteMainCurrent(std::uint32_t value) {
    constexpr std::uint32_t kStep = 60;
    g_MeasCurrent = value >= 0xFFFFu ? value : value / kStep * kStep;
}

void WriteQcAux(std::uint32_t v) { g_QcAux[1] = static_cast<std::uint16_t>(v); }
void WritePdAux(std::uint32_t v) { g_Pd1Aux[1] = static_cast<std::uint16_t>(v); }

// The tile the menu comes up with; past 6 the menu takes the first.
void WriteMenuSelection(std::uint32_t v) { g_BQN5214State.menuSelection = static_cast<std::uint16_t>(v); }

void WriteMemoryVolt0(std::uint32_t v) { g_MemoryVolt[0] = static_cast<std::uint16_t>(v); }
void WriteMemoryVolt3(std::uint32_t v) { g_MemoryVolt[3] = static_cast<std::uint16_t>(v); }
void WriteMemoryCurr0(std::uint32_t v) { g_MemoryCurr[0] = static_cast<std::uint16_t>(v); }
void WriteMemoryCurr3(std::uint32_t v) { g_MemoryCurr[3] = static_cast<std::uint16_t>(v); }

// FormatMilli3Short rounds to one decimal below 10 A: 9.95 A is the edge.
constexpr std::uint32_t kShortEdges[] = {0, 950, 9950, 10000};
constexpr std::uint32_t kSetCurrentEdges[] = {0, 9995, 10000, 15000, 25000};
constexpr std::uint32_t kProtectEdges[] = {100, 5500, 7500};
constexpr std::uint32_t kBrightnessEdges[] = {10, 20, 100};

// In half the walks the set voltage starts 1 mV below, at or 1 mV above the protection
// voltage, where the protection marks change colour; the knobs then step it from there.
void WriteSetVoltageAtTheProtection(std::uint32_t v) {
    if (v < 3) g_SetVoltage = static_cast<std::uint16_t>(g_ProtectVoltage + v - 1);
}

constexpr WalkValue kValues[] = {
    {"g_MeasVoltage", WriteSteppedReading<&R::g_MeasVoltage, 100>, 0, 30000, kVoltEdges},
    {"g_MeasCurrent", WriteMainCurrent, 0, 25000, kMainCurrentEdges},
    {"g_QcVoltage", WriteSteppedReading<&R::g_QcVoltage, 100>, 0, 20000, kVoltEdges},
    {"g_QcCurrent", WriteSteppedReading<&R::g_QcCurrent, 50>, 0, 5000, kPortCurrentEdges},
    {"g_QcAux[1]", WriteQcAux, 0, 5000, kPortCurrentEdges},
    {"g_Pd1Voltage", WriteSteppedReading<&R::g_Pd1Voltage, 100>, 0, 20000, kVoltEdges},
    {"g_Pd1Current", WriteSteppedReading<&R::g_Pd1Current, 50>, 0, 5000, kPortCurrentEdges},
    {"g_Pd1Aux[1]", WritePdAux, 0, 5000, kPortCurrentEdges},
    {"g_MainSeconds", WriteReading<&R::g_MainSeconds>, 0, 360000, kSecondEdges},
    {"g_MainCharge", WriteReading<&R::g_MainCharge>, 0, 400000000, kCounterEdges},
    {"g_MainEnergy", WriteReading<&R::g_MainEnergy>, 0, 400000000, kCounterEdges},
    {"g_QcSeconds", WriteReading<&R::g_QcSeconds>, 0, 360000, kSecondEdges},
    {"g_QcCharge", WriteReading<&R::g_QcCharge>, 0, 400000000, kCounterEdges},
    {"g_QcEnergy", WriteReading<&R::g_QcEnergy>, 0, 400000000, kCounterEdges},
    {"g_Pd1Seconds", WriteReading<&R::g_Pd1Seconds>, 0, 360000, kSecondEdges},
    {"g_Pd1Charge", WriteReading<&R::g_Pd1Charge>, 0, 400000000, kCounterEdges},
    {"g_Pd1Energy", WriteReading<&R::g_Pd1Energy>, 0, 400000000, kCounterEdges},
    {"g_ClockHour", WriteShared<g_ClockHour>, 0, 23, {}, false},
    {"g_ClockMinute", WriteShared<g_ClockMinute>, 0, 59, {}, false},
    {"g_ClockSecond", WriteShared<g_ClockSecond>, 0, 59, {}, false},
};

// The settings come with the state record, read once as the program starts; while a screen
// runs only its keys change them.
constexpr WalkValue kStartValues[] = {
    {"g_SetVoltage", WriteShared<g_SetVoltage>, 0, 30000, kVoltEdges, false},
    {"g_SetCurrent", WriteShared<g_SetCurrent>, 0, 25000, kSetCurrentEdges, false},
    {"g_ProtectVoltage", WriteShared<g_ProtectVoltage>, 0, 7500, kProtectEdges},
    {"g_SetVoltage at g_ProtectVoltage", WriteSetVoltageAtTheProtection, 0, 5, {}, false},
    {"g_OutputOn", WriteShared<g_OutputOn>, 0, 1, {}, false},
    {"g_PowerMode", WriteShared<g_PowerMode>, 0, 1, {}, false},
    {"g_BeepOn", WriteShared<g_BeepOn>, 0, 1, {}, false},
    {"g_MeterScale", WriteShared<g_MeterScale>, 0, 5},
    {"g_VoltKnobStep", WriteShared<g_VoltKnobStep>, 0, 1, {}, false},
    {"g_VoltKnobLock", WriteShared<g_VoltKnobLock>, 0, 1, {}, false},
    {"g_CurrKnobStep", WriteShared<g_CurrKnobStep>, 0, 1, {}, false},
    {"g_CurrKnobLock", WriteShared<g_CurrKnobLock>, 0, 1, {}, false},
    {"g_LcdBrightness", WriteShared<g_LcdBrightness>, 20, 100, kBrightnessEdges},
    {"g_ScreenOffMinutes", WriteShared<g_ScreenOffMinutes>, 0, 20},
    {"g_MemoryVolt[0]", WriteMemoryVolt0, 0, 30000, kVoltEdges},
    {"g_MemoryVolt[3]", WriteMemoryVolt3, 0, 30000, kVoltEdges},
    {"g_MemoryCurr[0]", WriteMemoryCurr0, 0, 10000, kShortEdges},
    {"g_MemoryCurr[3]", WriteMemoryCurr3, 0, 10000, kShortEdges},
    {"the menu's tile", WriteMenuSelection, 0, 6},
};

// The charging frames run only while their port draws more than 10 mA; at 10 mA or less the
// cell is black.
bool QcCharging() { return g_QcCurrent > 10; }
bool PdCharging() { return g_Pd1Current > 10; }

// Screens: 0 Needle, 1 Digits, 2 Wave OSC, 3 WattMeter, 4 QC3.0, 5 PD3.0, 6 Config.
constexpr WalkMask kMasks[] = {
    {"the Needle screen draws its clock once, as it is entered", 0, 264, 2, 40, 16},
    {"a charging port's picture runs through its frames", 0, 344, 149, 40, 41, QcCharging},
    {"a charging port's picture runs through its frames", 0, 344, 247, 40, 41, PdCharging},
    {"a charging port's picture runs through its frames", 1, 348, 108, 40, 41, QcCharging},
    {"a charging port's picture runs through its frames", 1, 348, 228, 40, 41, PdCharging},
    {"a charging port's picture runs through its frames", 3, 18, 150, 40, 41, QcCharging},
    {"a charging port's picture runs through its frames", 3, 18, 242, 40, 41, PdCharging},
    {"the wave chart's trace is the history of readings", 2, 20, 0, 460, 262},
    {"the charger chart's trace is its history of readings", 4, 19, 0, 302, 263},
    {"the charger chart's trace is its history of readings", 5, 19, 0, 302, 263},
    {"the highlighted tile's name blinks once a second", testing_support::kMenuScreen, 0, 124, 480, 16},
    {"the highlighted tile's name blinks once a second", testing_support::kMenuScreen, 0, 224, 480, 16},
};

TEST(BQN5214RandomWalk, EveryScreenEqualsAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "BQN5214D",
        .program = BQN5214Program,
        .applyState = ApplyBQN5214ShowcaseState,
        .languageCount = 2,
        .values = kValues,
        .startValues = kStartValues,
        .keys = testing_support::kSupplyPanelKeys,
        .masks = kMasks,
        .walkTicks = 1500,
        .ciSeeds = 16,
    });
}

}  // namespace
