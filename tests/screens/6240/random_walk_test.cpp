// Random readings and keys through every 6240 screen, then the last frame against a fresh draw.
#include <gtest/gtest.h>

#include "lcd/shared_settings.h"
#include "lcd/tick_flags.h"
#include "screens/6240/supply6240_program.h"
#include "screens/common/key_codes.h"
#include "tests/support/random_screen_walk.h"
#include "tools/screenshots/supply6240_showcase.h"

namespace {

using testing_support::WalkMask;
using testing_support::WalkValue;
using testing_support::WriteReading;
using testing_support::WriteShared;
using R = SharedReadings;

// Where the readouts' rounding or width changes: mV and mA as FormatMilli4 and FormatMilli3 show
// them, 0.1 mA as the main current is read.
constexpr std::uint32_t kMilliEdges[] = {0, 5, 9995, 10000, 99995, 100000, 999995, 1000000};
constexpr std::uint32_t kVoltEdges[] = {0, 995, 1000, 9995, 10000, 12500, 29995, 30000};
constexpr std::uint32_t kTenthMilliAmpEdges[] = {0, 5, 99995, 100000, 150000, 999995};
constexpr std::uint32_t kSecondEdges[] = {59, 3599, 35999, 359999, 360000};
constexpr std::uint32_t kCounterEdges[] = {9999, 99999, 999999, 9999999, 99999999};

void WriteTIndicator0(std::uint32_t v) { g_TIndicator[0] = static_cast<std::uint16_t>(v); }
void WriteTIndicator1(std::uint32_t v) { g_TIndicator[1] = static_cast<std::uint16_t>(v); }

constexpr WalkValue kValues[] = {
    {"g_MeasVoltage", WriteReading<&R::g_MeasVoltage>, 0, 30000, kVoltEdges},
    {"g_MeasCurrent", WriteReading<&R::g_MeasCurrent>, 0, 60000, kTenthMilliAmpEdges},
    {"g_QcVoltage", WriteReading<&R::g_QcVoltage>, 0, 20000, kVoltEdges},
    {"g_QcCurrent", WriteReading<&R::g_QcCurrent>, 0, 5000, kMilliEdges},
    {"g_Pd1Voltage", WriteReading<&R::g_Pd1Voltage>, 0, 20000, kVoltEdges},
    {"g_Pd1Current", WriteReading<&R::g_Pd1Current>, 0, 5000, kMilliEdges},
    {"g_Pd2Voltage", WriteReading<&R::g_Pd2Voltage>, 0, 20000, kVoltEdges},
    {"g_Pd2Current", WriteReading<&R::g_Pd2Current>, 0, 5000, kMilliEdges},
    {"g_MainSeconds", WriteReading<&R::g_MainSeconds>, 0, 360000, kSecondEdges},
    {"g_MainCharge", WriteReading<&R::g_MainCharge>, 0, 100000000, kCounterEdges},
    {"g_MainEnergy", WriteReading<&R::g_MainEnergy>, 0, 100000000, kCounterEdges},
    {"g_QcSeconds", WriteReading<&R::g_QcSeconds>, 0, 360000, kSecondEdges},
    {"g_QcCharge", WriteReading<&R::g_QcCharge>, 0, 100000000, kCounterEdges},
    {"g_QcEnergy", WriteReading<&R::g_QcEnergy>, 0, 100000000, kCounterEdges},
    {"g_Pd1Seconds", WriteReading<&R::g_Pd1Seconds>, 0, 360000, kSecondEdges},
    {"g_Pd1Charge", WriteReading<&R::g_Pd1Charge>, 0, 100000000, kCounterEdges},
    {"g_Pd1Energy", WriteReading<&R::g_Pd1Energy>, 0, 100000000, kCounterEdges},
    {"g_Pd2Seconds", WriteReading<&R::g_Pd2Seconds>, 0, 360000, kSecondEdges},
    {"g_Pd2Charge", WriteReading<&R::g_Pd2Charge>, 0, 100000000, kCounterEdges},
    {"g_Pd2Energy", WriteReading<&R::g_Pd2Energy>, 0, 100000000, kCounterEdges},
    {"g_TIndicator[0]", WriteTIndicator0, 0, 1, {}, false},
    {"g_TIndicator[1]", WriteTIndicator1, 0, 1, {}, false},
};

// The instrument's settings come with its state record, read once as the program starts.
constexpr WalkValue kStartValues[] = {
    {"g_SetVoltage", WriteShared<g_SetVoltage>, 0, 30000, kVoltEdges, false},
    {"g_SetCurrent", WriteShared<g_SetCurrent>, 0, 6000, kMilliEdges, false},
    {"g_ProtectVoltage", WriteShared<g_ProtectVoltage>, 0, 30000, kVoltEdges, false},
    {"g_OutputOn", WriteShared<g_OutputOn>, 0, 1, {}, false},
    {"g_PowerMode", WriteShared<g_PowerMode>, 0, 1, {}, false},
};

constexpr std::uint8_t kKeys[] = {
    KEY_F1,          KEY_F1_HOLD,    KEY_F2,          KEY_F2_HOLD,     KEY_F3,          KEY_F3_HOLD,
    KEY_F4,          KEY_F4_HOLD,    KEY_F5,          KEY_F5_HOLD,     KEY_F6,          KEY_F6_HOLD,
    KEY_F7,          KEY_F7_HOLD,    KEY_KNOB1_RIGHT, KEY_KNOB1_LEFT,  KEY_KNOB1_PUSH,  KEY_KNOB1_HOLD,
    KEY_KNOB2_RIGHT, KEY_KNOB2_LEFT, KEY_KNOB2_PUSH,  KEY_KNOB2_HOLD,  KEY_BACK,
};

// Screens: 0 Meter, 1 Digits, 2 Wave OSC, 3 WattMeter, 4 charger, 5 Config.
constexpr WalkMask kMasks[] = {
    {"the wave chart's trace is the history of readings", 2, 20, 0, 460, 262},
    {"the charger chart's trace is its history of readings", 4, 0, 150, 480, 130},
    {"the header clock runs on its own", testing_support::kAnyScreen, 380, 0, 100, 24},
};

void ApplyState(std::uint8_t language) { ApplySupply6240ShowcaseState(language); }

TEST(Supply6240RandomWalk, EveryScreenEqualsAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "6240",
        .program = Supply6240MirrorProgram,
        .applyState = ApplyState,
        .languageCount = 4,
        .values = kValues,
        .startValues = kStartValues,
        .keys = kKeys,
        .masks = kMasks,
    });
}

}  // namespace
