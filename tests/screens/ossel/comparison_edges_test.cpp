// Each comparison an Ossel screen draws by, below, at and above equality: a random walk and the
// fresh draw it is held to make the same comparison, so only a table at the edge sees a `<`
// turned `<=`.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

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
#include "tests/support/temp_dir.h"

namespace {

using ossel_test::Harness;

constexpr int kPasses = 30;

struct Rect {
    int x, y, w, h;
};

void CommonState() {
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
}

// The harness writes the program's defaults; the state comes after them.
platform::Canvas Frame(SCREEN_FUNC screen, const std::function<void()>& state) {
    Harness h;
    CommonState();
    state();
    for (int pass = 1; pass < kPasses; ++pass) {
        h.at(pass).ticks(testing_support::kTick100ms | testing_support::kTick200ms | testing_support::kTick500ms);
    }
    h.at(kPasses).snapshot().stopRun();
    h.run(screen);
    return h.snapshots().at(0);
}

int Differing(const platform::Canvas& a, const platform::Canvas& b, const Rect& r) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) count += a.getPixel(x, y) != b.getPixel(x, y) ? 1 : 0;
    }
    return count;
}

// The Complex screen writes "Angle.txt" into the current folder.
struct InScratch : testing::Test {
    const testing_support::TempDir scratch;
    const testing_support::ScopedCurrentDir inScratch{scratch.path()};
};

// The set voltage 1 mV below, at and 1 mV above the protection voltage: at equality the mark
// looks as it does with the set voltage above.
struct ProtectionCase {
    const char* what;
    SCREEN_FUNC screen;
    Rect mark;
};

platform::Canvas WithSetVoltageFromProtection(SCREEN_FUNC screen, int offset) {
    return Frame(screen, [offset] { g_SetVoltage = static_cast<std::uint16_t>(g_UsbProtectVoltage + offset); });
}

using OsselComparisonEdges = InScratch;

TEST_F(OsselComparisonEdges, TheProtectionMarkIsLitWhileTheSetVoltageIsBelowTheProtection) {
    const ProtectionCase cases[] = {
        {"Digits USB plug", OsselDigitsScreen, {12, 176, 40, 20}},
        {"Digits protection voltage", OsselDigitsScreen, {8, 209, 72, 16}},
        {"Complex USB plug", OsselComplexScreen, {368, 2, 40, 20}},
    };
    for (const ProtectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Canvas below = WithSetVoltageFromProtection(c.screen, -1000);
        const platform::Canvas above = WithSetVoltageFromProtection(c.screen, 1000);
        ASSERT_GT(Differing(below, above, c.mark), 0);
        EXPECT_EQ(Differing(WithSetVoltageFromProtection(c.screen, -1), below, c.mark), 0);
        EXPECT_EQ(Differing(WithSetVoltageFromProtection(c.screen, 0), above, c.mark), 0);
        EXPECT_EQ(Differing(WithSetVoltageFromProtection(c.screen, 1), above, c.mark), 0);
    }
}

// A reading this near its set point shows the set point: the readout at `gap` from it equals
// the one of a reading at the set point exactly only up to the edge.
struct NearCase {
    const char* what;
    SCREEN_FUNC screen;
    Rect readout;
    void (*readingAt)(std::uint32_t gap);
    std::uint32_t largestShownAsSet;
};

void VoltageAbove(std::uint32_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage + gap); }
void VoltageBelow(std::uint32_t gap) { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage - gap); }
void CurrentAbove(std::uint32_t gap) { g_MeasCurrent = g_SetCurrent + gap; }

TEST_F(OsselComparisonEdges, AReadingNearItsSetPointShowsTheSetPointUpToTheEdge) {
    const NearCase cases[] = {
        {"Complex voltage", OsselComplexScreen, {368, 24, 106, 29}, VoltageAbove, 1},
        {"Digits voltage", OsselDigitsScreen, {100, 50, 156, 43}, VoltageAbove, 1},
        {"Digits voltage below", OsselDigitsScreen, {100, 50, 156, 43}, VoltageBelow, 1},
        {"Digits current", OsselDigitsScreen, {100, 110, 156, 43}, CurrentAbove, 1},
        {"WattMeter voltage", OsselWattMeterScreen, {132, 38, 110, 23}, VoltageAbove, 1},
        {"Shorter voltage", OsselShorterScreen, {220, 108, 148, 30}, VoltageAbove, 5},
        {"Wave OSC voltage", OsselWaveScreen, {244, 282, 72, 17}, VoltageAbove, 5},
        {"Wave OSC voltage below", OsselWaveScreen, {244, 282, 72, 17}, VoltageBelow, 5},
    };
    for (const NearCase& c : cases) {
        const platform::Canvas atSet = Frame(c.screen, [&c] { c.readingAt(0); });
        for (std::uint32_t gap = c.largestShownAsSet; gap <= c.largestShownAsSet + 2; ++gap) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << gap << " from the set point");
            const int differing = Differing(Frame(c.screen, [&c, gap] { c.readingAt(gap); }), atSet, c.readout);
            EXPECT_EQ(differing == 0, gap <= c.largestShownAsSet) << differing;
        }
    }
}

// A reading against a fixed threshold: what is drawn 1 below the threshold is what 0 draws,
// and from the threshold on what a reading far above it draws.
struct ThresholdCase {
    const char* what;
    SCREEN_FUNC screen;
    Rect shown;
    void (*write)(std::uint32_t value);
    std::uint32_t lowestAbove;
};

void QcCurrent(std::uint32_t v) { g_QcCurrent = static_cast<std::uint16_t>(v); }
void PdCurrent(std::uint32_t v) { g_PdCurrent = static_cast<std::uint16_t>(v); }
void WelderVoltage(std::uint32_t v) { g_WelderVoltage = static_cast<std::uint16_t>(v); }

platform::Canvas WithReading(const ThresholdCase& c, std::uint32_t value) {
    return Frame(c.screen, [&c, value] { c.write(value); });
}

TEST_F(OsselComparisonEdges, EachPictureChangesAtItsThreshold) {
    const ThresholdCase cases[] = {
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
    for (const ThresholdCase& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Canvas low = WithReading(c, 0);
        const platform::Canvas high = WithReading(c, c.lowestAbove + 1000);
        ASSERT_GT(Differing(low, high, c.shown), 0);
        EXPECT_EQ(Differing(WithReading(c, c.lowestAbove - 1), low, c.shown), 0);
        EXPECT_EQ(Differing(WithReading(c, c.lowestAbove), high, c.shown), 0);
        EXPECT_EQ(Differing(WithReading(c, c.lowestAbove + 1), high, c.shown), 0);
    }
}

// The capacitor voltage turns from orange to red above 5.2 V. 5.199, 5.200 and 5.201 V all
// show as "5.20V", so only the colour can tell them apart.
TEST_F(OsselComparisonEdges, TheWelderVoltageTurnsRedAboveItsChargedVoltage) {
    constexpr Rect kVoltage{160, 120, 168, 30};
    const auto at = [](std::uint16_t millivolts) {
        return Frame(OsselWelderScreen, [millivolts] { g_WelderVoltage = millivolts; });
    };
    const platform::Canvas charged = at(5200);
    EXPECT_EQ(Differing(at(5199), charged, kVoltage), 0);
    EXPECT_GT(Differing(at(5201), charged, kVoltage), 0);
}

}  // namespace
