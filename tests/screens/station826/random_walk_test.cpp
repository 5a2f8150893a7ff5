// Random readings and keys through the soldering station's GUIs and its User Setup, then the
// last frame against a fresh draw.
#include <gtest/gtest.h>

#include "lcd/pid_controller.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "screens/station826/setup_frame.h"
#include "screens/station826/station826_program.h"
#include "screens/station826/user_setup.h"
#include "tests/support/random_screen_walk.h"
#include "tools/screenshots/station826_showcase.h"

namespace {

using testing_support::WalkValue;
using testing_support::WriteReading;
using testing_support::WriteShared;
using R = SharedReadings;

// The six GUIs in the order of the setup's GUI choice, each left with F1 for the User Setup,
// which F1 leaves for the GUI chosen, as a station runs them. The screen saver is left out:
// it starts only when the control side counts the idle countdowns down, and moves by design.
const SCREEN_FUNC kGuis[] = {g_Station826Screens[1], g_Station826Screens[2], g_Station826Screens[3],
                             g_Station826Screens[4], g_Station826Screens[5], g_Station826Screens[6]};

const ScreenProgram& WalkProgram() {
    static const ScreenProgram program = [] {
        ScreenProgram p = Station826Program();
        p.screens = kGuis;
        p.screenCount = std::size(kGuis);
        p.setup = Station826UserSetup;
        return p;
    }();
    return program;
}

// Where the readouts' width or unit changes: three-digit temperatures, the seconds' units,
// the PWM bar's end, FormatMilli4's decimals.
constexpr std::uint32_t kTempEdges[] = {0, 99, 100, 450, 600, 999, 1000};
constexpr std::uint32_t kSecondEdges[] = {99, 100, 999, 1000, 5999, 6000, 9999, 10000};
constexpr std::uint32_t kPowerEdges[] = {0, 91, 100};
constexpr std::uint32_t kRawEdges[] = {999, 1000, 4095, 9999, 10000};
constexpr std::uint32_t kVoltEdges[] = {9995, 9999, 10000, 10005};
constexpr std::uint32_t kDelayEdges[] = {990, 1000, 3600};
constexpr std::uint32_t kBoxEdges[] = {9999, 10000};

// A new value in front of an iron's curve, as the control side adds one.
template <auto& curve>
void PushCurve(std::uint32_t value) {
    for (int i = 47; i > 0; --i) curve[i] = static_cast<std::uint16_t>(curve[i - 1]);
    curve[0] = static_cast<std::uint16_t>(value);
}

void WritePreset1(std::uint32_t v) { g_Presets1[v % 4] = static_cast<std::uint16_t>(50 + v / 4 % 401); }
void WritePreset2(std::uint32_t v) { g_Presets2[v % 4] = static_cast<std::uint16_t>(50 + v / 4 % 401); }

// A value a few degrees either side of a limit, or of the set temperature at which a slider
// hides a limit's label (its marker at 33 and past 196 of its 234).
constexpr std::uint32_t kNear = 2;
constexpr std::uint32_t kNearEdges[] = {kNear};
std::uint16_t Near(int at, std::uint32_t v) {
    return static_cast<std::uint16_t>(at + static_cast<int>(v) - static_cast<int>(kNear));
}
// The lowest set temperature whose slider marker stands at `pos`.
int SliderEdge(int pos) {
    const int range = g_MaxTemp - g_MinTemp;
    return g_MinTemp + (pos * range + 233) / 234;
}
template <auto& temp>
void WriteNearMin(std::uint32_t v) { temp = Near(g_MinTemp, v); }
template <auto& temp>
void WriteNearMax(std::uint32_t v) { temp = Near(g_MaxTemp, v); }
void WriteSetTempNearMinLabel(std::uint32_t v) { g_SetTemp = Near(SliderEdge(33), v); }
void WriteSetTempNearMaxLabel(std::uint32_t v) { g_SetTemp = Near(SliderEdge(197), v); }
template <auto member, bool atMax>
void WriteIronNear(std::uint32_t v) {
    g_Readings.*member = Near(atMax ? g_MaxTemp : g_MinTemp, v);
}

constexpr WalkValue kValues[] = {
    {"g_IronTemp", WriteReading<&R::g_IronTemp>, 0, 500, kTempEdges},
    {"g_Iron2Temp", WriteReading<&R::g_Iron2Temp>, 0, 500, kTempEdges},
    {"g_IronTempCurve", PushCurve<g_IronTempCurve>, 0, 500, kTempEdges},
    {"g_Iron2TempCurve", PushCurve<g_Iron2TempCurve>, 0, 500, kTempEdges},
    {"g_IronState", WriteReading<&R::g_IronState>, 0, 9},
    {"g_Iron2State", WriteReading<&R::g_Iron2State>, 0, 9},
    // The control side only raises it; the screens clear it.
    {"g_StateRedraw", WriteReading<&R::g_StateRedraw>, 1, 1, {}, false},
    {"g_IronStandSeconds", WriteReading<&R::g_IronStandSeconds>, 0, 3600, kSecondEdges},
    {"g_IronSleepSeconds", WriteReading<&R::g_IronSleepSeconds>, 0, 3600, kSecondEdges},
    {"g_Iron2StandSeconds", WriteReading<&R::g_Iron2StandSeconds>, 0, 3600, kSecondEdges},
    {"g_Iron2SleepSeconds", WriteReading<&R::g_Iron2SleepSeconds>, 0, 3600, kSecondEdges},
    {"g_IronAlarm", WriteReading<&R::g_IronAlarm>, 0, 2},
    {"g_Iron2Alarm", WriteReading<&R::g_Iron2Alarm>, 0, 2},
    {"g_IronHeaterOn", WriteReading<&R::g_IronHeaterOn>, 0, 1},
    {"g_PidOutput", WriteShared<g_PidOutput>, 0, 100, kPowerEdges},
    {"g_IronSensorRaw", WriteReading<&R::g_IronSensorRaw>, 0, 4095, kRawEdges},
    {"g_Iron2SensorRaw", WriteReading<&R::g_Iron2SensorRaw>, 0, 4095, kRawEdges},
    {"g_IronTcValue", WriteReading<&R::g_IronTcValue>, 0, 1000, kRawEdges},
    {"g_Iron2TcValue", WriteReading<&R::g_Iron2TcValue>, 0, 1000, kRawEdges},
    {"g_StationVoltage1", WriteReading<&R::g_StationVoltage1>, 0, 30000, kVoltEdges},
    {"g_StationVoltage2", WriteReading<&R::g_StationVoltage2>, 0, 30000, kVoltEdges},
    // Settings the control side or a stored set can change while a GUI shows them.
    {"g_MaxTemp", WriteShared<g_MaxTemp>, 200, 450, {}, false},
    {"g_MinTemp", WriteShared<g_MinTemp>, 50, 200, {}, false},
    {"g_SetTemp", WriteShared<g_SetTemp>, 50, 450, {}, false},
    {"g_IronSetTemp", WriteShared<g_IronSetTemp>, 50, 450, {}, false},
    {"g_Presets1", WritePreset1, 0, 0xFFFF, {}, false},
    {"g_Presets2", WritePreset2, 0, 0xFFFF, {}, false},
    // Pairs that meet where a GUI compares them.
    {"g_IronTemp near g_MinTemp", WriteIronNear<&R::g_IronTemp, false>, 0, 2 * kNear, kNearEdges, false},
    {"g_IronTemp near g_MaxTemp", WriteIronNear<&R::g_IronTemp, true>, 0, 2 * kNear, kNearEdges, false},
    {"g_Iron2Temp near g_MinTemp", WriteIronNear<&R::g_Iron2Temp, false>, 0, 2 * kNear, kNearEdges, false},
    {"g_Iron2Temp near g_MaxTemp", WriteIronNear<&R::g_Iron2Temp, true>, 0, 2 * kNear, kNearEdges, false},
    {"g_SetTemp near g_MinTemp", WriteNearMin<g_SetTemp>, 0, 2 * kNear, kNearEdges, false},
    {"g_SetTemp near g_MaxTemp", WriteNearMax<g_SetTemp>, 0, 2 * kNear, kNearEdges, false},
    {"g_IronSetTemp near g_MinTemp", WriteNearMin<g_IronSetTemp>, 0, 2 * kNear, kNearEdges, false},
    {"g_IronSetTemp near g_MaxTemp", WriteNearMax<g_IronSetTemp>, 0, 2 * kNear, kNearEdges, false},
    {"g_SetTemp near the minimum label's edge", WriteSetTempNearMinLabel, 0, 2 * kNear, kNearEdges, false},
    {"g_SetTemp near the maximum label's edge", WriteSetTempNearMaxLabel, 0, 2 * kNear, kNearEdges, false},
};

// The settings, inside the setup's ranges: stored as the setup leaves them.
constexpr WalkValue kStartValues[] = {
    {"g_TempStep", WriteShared<g_TempStep>, 10, 50, {}, false},
    {"g_PresetIndex", WriteShared<g_PresetIndex>, 0, 3, {}, false},
    {"g_PresetIndex2", WriteShared<g_PresetIndex2>, 0, 3, {}, false},
    {"g_PresetMode", WriteShared<g_PresetMode>, 0, 1, {}, false},
    {"g_SleepTemp", WriteShared<g_SleepTemp>, 100, 300, {}, false},
    {"g_SleepDelay", WriteShared<g_SleepDelay>, 60, 600, {}, false},
    {"g_HibernateDelay", WriteShared<g_HibernateDelay>, 120, 3600, kDelayEdges, false},
    {"g_HeatSpeed", WriteShared<g_HeatSpeed>, 0, 2, {}, false},
    {"g_TempSetSave", WriteShared<g_TempSetSave>, 0, 1, {}, false},
    {"g_PowerOnProtect", WriteShared<g_PowerOnProtect>, 0, 1, {}, false},
    {"g_LcdBrightness", WriteShared<g_LcdBrightness>, 50, 100, {}, false},
    {"g_BeepOn", WriteShared<g_BeepOn>, 0, 1, {}, false},
    {"g_ScreenIndex", WriteShared<g_ScreenIndex>, 0, 5, {}, false},
    {"g_BoxNumber", WriteShared<g_BoxNumber>, 0, 0xFFFF, kBoxEdges, false},
    {"g_SetupItem", WriteShared<g_SetupItem>, 0, 14, {}, false},
};

constexpr std::uint8_t kKeys[] = {KEY_F1, KEY_F1_HOLD, KEY_F2, KEY_F2_HOLD, KEY_F3, KEY_F3_HOLD,
                                  KEY_F4, KEY_F4_HOLD, KEY_F5, KEY_F5_HOLD, KEY_F6, KEY_F6_HOLD};

TEST(Station826RandomWalk, EveryScreenEqualsAFreshDrawAfterRandomUse) {
    testing_support::ExpectFreshDrawAfterRandomWalks({
        .name = "826",
        .program = WalkProgram,
        .applyState = ApplyStation826ShowcaseState,
        .languageCount = 2,
        .values = kValues,
        .startValues = kStartValues,
        .keys = kKeys,
        .loop = testing_support::WalkLoop::kPaged,
        .walkTicks = 1500,
        .ciSeeds = 20,
    });
}

}  // namespace
