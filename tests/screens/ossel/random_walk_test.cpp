// Random readings and keys through every Ossel screen and its menu, then the last frame against
// a fresh draw.
#include <gtest/gtest.h>

#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/ossel/ossel_program.h"
#include "screens/ossel/ossel_screen_state.h"
#include "tests/support/random_screen_walk.h"
#include "tests/support/screen_harness.h"
#include "tools/screenshots/ossel_showcase.h"

namespace {

using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteReading;
using testing_support::WriteShared;
using testing_support::WriteSteppedReading;
using R = SharedReadings;

// Each walk from a first visit: nothing kept from the screens walked before it.
const testing_support::ScreenStateReset kVisitReset(ResetOsselScreenState);

// Where the readouts' rounding or width changes: mV and mA as FormatMilli4, FormatMilli3 and
// FormatMilli3Short show them, mW as the products reach them.
constexpr std::uint32_t kVoltEdges[] = {0, 5, 995, 1000, 9995, 10000, 10005, 29995, 30000, 65535};
constexpr std::uint32_t kMilliEdges[] = {0, 5, 50, 51, 9995, 10000, 10005, 25000, 99995, 100000, 999995, 1000000};
constexpr std::uint32_t kSecondEdges[] = {59, 3599, 35999, 359999, 360000, 35999999, 36000000};
// Whole hours of mA x s and mW x s: 9999, 10000, 99999 and 100000 of them.
constexpr std::uint32_t kCounterEdges[] = {3599, 35996400, 36000000, 359996400, 360000000};
// The needles' steps: the Complex meter's scales and the charger gauges' ends.
constexpr std::uint32_t kNeedleEdges[] = {0, 50, 200, 4000, 4050, 4100, 8000, 16000, 16200};
constexpr std::uint32_t kWelderEdges[] = {0, 5200, 9995, 10000, 65535};

void WriteQcNeedle(std::uint32_t v) { g_QcAux[1] = static_cast<std::uint16_t>(v); }

// The Complex and Digits screens redraw these only when they move by more than 2, so a reading
// 1 or 2 from the one drawn stays as drawn by design. The walk writes multiples of 3, so every
// change it makes is one the screens show; the edges still fall on both sides.

constexpr WalkValue kValues[] = {
    {"g_MeasVoltage", WriteSteppedReading<&R::g_MeasVoltage, 3>, 0, 30000, kVoltEdges},
    {"g_MeasCurrent", WriteSteppedReading<&R::g_MeasCurrent, 3>, 0, 25000, kMilliEdges},
    {"g_QcVoltage", WriteSteppedReading<&R::g_QcVoltage, 3>, 0, 20000, kVoltEdges},
    {"g_QcCurrent", WriteSteppedReading<&R::g_QcCurrent, 3>, 0, 5000, kMilliEdges},
    {"g_PdVoltage", WriteSteppedReading<&R::g_PdVoltage, 3>, 0, 20000, kVoltEdges},
    {"g_PdCurrent", WriteSteppedReading<&R::g_PdCurrent, 3>, 0, 5000, kMilliEdges},
    {"g_MainNeedle", WriteReading<&R::g_MainNeedle>, 0, 16000, kNeedleEdges},
    {"g_QcAux[1]", WriteQcNeedle, 0, 5000, kNeedleEdges},
    {"g_PdNeedle", WriteReading<&R::g_PdNeedle>, 0, 5000, kNeedleEdges},
    {"g_WelderVoltage", WriteReading<&R::g_WelderVoltage>, 0, 6000, kWelderEdges},
    {"g_MainSeconds", WriteReading<&R::g_MainSeconds>, 0, 360000, kSecondEdges},
    {"g_MainCharge", WriteReading<&R::g_MainCharge>, 0, 100000000, kCounterEdges},
    {"g_MainEnergy", WriteReading<&R::g_MainEnergy>, 0, 100000000, kCounterEdges},
    {"g_QcSeconds", WriteReading<&R::g_QcSeconds>, 0, 360000, kSecondEdges},
    {"g_QcCharge", WriteReading<&R::g_QcCharge>, 0, 100000000, kCounterEdges},
    {"g_QcEnergy", WriteReading<&R::g_QcEnergy>, 0, 100000000, kCounterEdges},
    {"g_PdSeconds", WriteReading<&R::g_PdSeconds>, 0, 360000, kSecondEdges},
    {"g_PdCharge", WriteReading<&R::g_PdCharge>, 0, 100000000, kCounterEdges},
    {"g_PdEnergy", WriteReading<&R::g_PdEnergy>, 0, 100000000, kCounterEdges},
    {"g_ClockHour", WriteShared<g_ClockHour>, 0, 23, {}, false},
    {"g_ClockMinute", WriteShared<g_ClockMinute>, 0, 59, {}, false},
    {"g_ClockSecond", WriteShared<g_ClockSecond>, 0, 59, {}, false},
};

constexpr std::uint32_t kSetVoltEdges[] = {0, 50, 100, 995, 9995, 10000, 10100, 30000};
constexpr std::uint32_t kSetCurrentEdges[] = {0, 100, 995, 9995, 10000, 25000};
constexpr std::uint32_t kProtectEdges[] = {0, 100, 995, 7500};

void WriteMemory(std::size_t i, std::uint32_t v) { g_MemoryPairs[i] = static_cast<std::uint16_t>(v); }
template <std::size_t i>
void WriteMemoryWord(std::uint32_t v) {
    WriteMemory(i, v);
}

// In half the walks the set voltage starts 1 mV below, at or 1 mV above the protection
// voltage, where the protection marks change colour; the knobs then step it from there.
void WriteSetVoltageAtTheProtection(std::uint32_t v) {
    if (v < 3) g_SetVoltage = static_cast<std::uint16_t>(g_UsbProtectVoltage + v - 1);
}

// The tile the menu comes up with; past 9 the menu takes the first. Battery's tile is an edge:
// the program starts on that screen, and any click leaves it, so only a walk that chose it
// late ends there.
constexpr std::uint32_t kMenuTileEdges[] = {6};
void WriteMenuSelection(std::uint32_t v) { g_OsselState.menuSelection = static_cast<std::uint16_t>(v); }

// The settings the program keeps and the device reports as it starts.
constexpr WalkValue kStartValues[] = {
    {"g_SetVoltage", WriteShared<g_SetVoltage>, 0, 30000, kSetVoltEdges, false},
    {"g_SetCurrent", WriteShared<g_SetCurrent>, 0, 25000, kSetCurrentEdges, false},
    {"g_OutputOn", WriteShared<g_OutputOn>, 0, 1, {}, false},
    {"g_CcMode", WriteShared<g_CcMode>, 0, 1, {}, false},
    {"g_UsbProtectVoltage", WriteShared<g_UsbProtectVoltage>, 0, 7500, kProtectEdges},
    {"g_SetVoltage at g_UsbProtectVoltage", WriteSetVoltageAtTheProtection, 0, 5, {}, false},
    {"g_KnobLock", WriteShared<g_KnobLock>, 0, 1, {}, false},
    {"g_UpperKnobLock", WriteShared<g_UpperKnobLock>, 0, 1, {}, false},
    {"g_MeterScale", WriteShared<g_MeterScale>, 0, 7, {}, false},
    {"g_MeterChannel", WriteShared<g_MeterChannel>, 0, 2, {}, false},
    {"g_ShortPeriod", WriteShared<g_ShortPeriod>, 1, 20, {}, false},
    {"g_WeldPulse1Ms", WriteShared<g_WeldPulse1Ms>, 2, 10, {}, false},
    {"g_WeldPeriodMs", WriteShared<g_WeldPeriodMs>, 10, 500, {}, false},
    {"g_WeldPulse2Ms", WriteShared<g_WeldPulse2Ms>, 0, 120, {}, false},
    {"g_BeepOn", WriteShared<g_BeepOn>, 0, 1, {}, false},
    {"g_LcdBrightness", WriteShared<g_LcdBrightness>, 20, 100, {}, false},
    {"g_ScreenOffMinutes", WriteShared<g_ScreenOffMinutes>, 0, 20, {}, false},
    {"M1 voltage", WriteMemoryWord<0>, 0, 30000, kSetVoltEdges, false},
    {"M1 current", WriteMemoryWord<1>, 0, 25000, kSetCurrentEdges, false},
    {"M2 voltage", WriteMemoryWord<2>, 0, 30000, kSetVoltEdges, false},
    {"M2 current", WriteMemoryWord<3>, 0, 25000, kSetCurrentEdges, false},
    {"M3 voltage", WriteMemoryWord<4>, 0, 30000, kSetVoltEdges, false},
    {"M3 current", WriteMemoryWord<5>, 0, 25000, kSetCurrentEdges, false},
    {"M4 voltage", WriteMemoryWord<6>, 0, 30000, kSetVoltEdges, false},
    {"M4 current", WriteMemoryWord<7>, 0, 25000, kSetCurrentEdges, false},
    {"the menu's tile", WriteMenuSelection, 0, 9, kMenuTileEdges},
};

constexpr std::uint8_t kKeys[] = {
    KEY_F1,          KEY_F1_HOLD,     KEY_F2,          KEY_F2_HOLD,     KEY_F3,         KEY_F3_HOLD,
    KEY_F4,          KEY_F4_HOLD,     KEY_F5,          KEY_F5_HOLD,     KEY_KNOB1_RIGHT, KEY_KNOB1_LEFT,
    KEY_KNOB1_PUSH,  KEY_KNOB1_HOLD,  KEY_KNOB2_RIGHT, KEY_KNOB2_LEFT,  KEY_KNOB2_PUSH, KEY_KNOB2_HOLD,
    KEY_BACK,
};

bool SixthConfigItemSelected() { return g_OsselState.configItem > 4; }

// Screens: 0 Complex, 1 Digits, 2 WattMeter, 3 Shorter, 4 Welder, 5 Wave OSC, 6 Battery,
// 7 QC3.0, 8 PD3.0, 9 Config.
constexpr WalkMask kMasks[] = {
    {"the Complex trace is the history of readings", 0, 20, 139, 460, 162},
    {"the Wave OSC trace is the history of readings", 5, 0, 0, 480, 261},
    {"the QC charger's trace is the history of readings", 7, 0, 0, 322, 263},
    {"the PD charger's trace is the history of readings", 8, 0, 0, 322, 263},
    // Entering the Shorter switches the output on at 10 V at most, and every way out of it puts
    // back the output as it was before: a fresh entry cannot show a switch or set point changed
    // on the Shorter itself.
    {"the Shorter's output switch is forced on as it is entered", 3, 34, 130, 52, 22},
    {"the Shorter's set voltage is put back as it is left", 3, 180, 240, 90, 23},
    {"the Shorter's set current is put back as it is left", 3, 310, 240, 90, 23},
    {"the Shorter's voltage shows the set point put back as it is left", 3, 220, 108, 148, 30},
    // Port powers are products, so the walk cannot keep their changes apart.
    {"the Digits QC power is redrawn only when it moves by more than 2 mW", 1, 380, 130, 68, 16},
    {"the Digits PD power is redrawn only when it moves by more than 2 mW", 1, 380, 250, 68, 16},
    // Config takes a selection past the fifth item as the first whenever it draws the whole
    // screen, as the device does: a fresh entry cannot show the sixth item selected.
    {"Config's first item is selected again on entry", 9, 40, 48, 400, 16, SixthConfigItemSelected},
    {"Config's sixth item is unselected on entry", 9, 40, 208, 400, 16, SixthConfigItemSelected},
    {"Config's help line is the first item's on entry", 9, 0, 268, 480, 16, SixthConfigItemSelected},
};

void ApplyState(std::uint8_t language) { ApplyOsselShowcaseState(language); }

TEST(OsselRandomWalk, EveryScreenEqualsAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "Ossel",
        .program = OsselProgram,
        .applyState = ApplyState,
        .languageCount = 2,
        .values = kValues,
        .startValues = kStartValues,
        .keys = kKeys,
        .masks = kMasks,
        // Past the Welder's 30 s edit window, whose marker blinks until it closes.
        .settleTicks = 1600,
        .ciSeeds = 10,
    });
}

}  // namespace
