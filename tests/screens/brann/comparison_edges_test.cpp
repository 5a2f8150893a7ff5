// Each comparison a Brann screen draws by, below, at and above equality: a random walk and the
// fresh draw it is held to make the same comparison, so only a table at the edge sees a `<`
// turned `<=`.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/charger_screen.h"
#include "screens/brann/complex_screen.h"
#include "screens/brann/digits_screen.h"
#include "screens/brann/shorter_screen.h"
#include "screens/brann/welder_screen.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Harness;

constexpr int kPasses = 30;

struct Rect {
    int x, y, w, h;
};

void CommonState() {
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

// The status light is green while the current stays below its set point; at the set point it
// is red.
TEST(BrannComparisonEdges, TheStatusLightIsGreenOnlyBelowTheSetCurrent) {
    const struct {
        const char* what;
        SCREEN_FUNC screen;
        Rect light;
    } cases[] = {
        {"Complex", BrannComplexScreen, {262, 18, 12, 12}},
        {"Digits", BrannDigitsScreen, {262, 34, 8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto at = [&c](int offset) {
            return Frame(c.screen, [offset] { g_MeasCurrent = static_cast<std::uint32_t>(g_SetCurrent + offset); });
        };
        const platform::Canvas below = at(-1000);
        const platform::Canvas above = at(1000);
        ASSERT_GT(Differing(below, above, c.light), 0);
        EXPECT_EQ(Differing(at(-1), below, c.light), 0);
        EXPECT_EQ(Differing(at(0), above, c.light), 0);
        EXPECT_EQ(Differing(at(1), above, c.light), 0);
    }
}

// A voltage within 5 mV of its set point shows the set point: the readout at `gap` from it
// equals the one of a reading at the set point exactly only up to the edge.
TEST(BrannComparisonEdges, AVoltageNearItsSetPointShowsTheSetPointUpToTheEdge) {
    constexpr std::uint16_t kWithin = 5;
    const struct {
        const char* what;
        SCREEN_FUNC screen;
        Rect readout;
        int sign;
    } cases[] = {
        {"Digits, above", BrannDigitsScreen, {80, 20, 168, 30}, 1},
        {"Digits, below", BrannDigitsScreen, {80, 20, 168, 30}, -1},
        {"Shorter, above", BrannShorterScreen, {132, 64, 148, 30}, 1},
        {"Shorter, below", BrannShorterScreen, {132, 64, 148, 30}, -1},
    };
    for (const auto& c : cases) {
        const auto at = [&c](int gap) {
            return Frame(c.screen, [&c, gap] { g_MeasVoltage = static_cast<std::uint16_t>(g_SetVoltage + c.sign * gap); });
        };
        const platform::Canvas atSet = at(0);
        for (int gap = kWithin; gap <= kWithin + 2; ++gap) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << gap << " mV from the set point");
            const int differing = Differing(at(gap), atSet, c.readout);
            EXPECT_EQ(differing == 0, gap <= kWithin) << differing;
        }
    }
}

// A reading against a fixed threshold: what is drawn 1 below the threshold is what 0 draws,
// and from the threshold on what a reading far above it draws.
TEST(BrannComparisonEdges, EachPortPictureChangesAtItsThreshold) {
    constexpr std::uint16_t kBusyFrom = 51;
    const struct {
        const char* what;
        SCREEN_FUNC screen;
        Rect picture;
        platform::SharedValue<std::uint16_t>* current;
    } cases[] = {
        {"Complex QC", BrannComplexScreen, {178, 130, 44, 20}, &g_QcCurrent},
        {"Complex PD", BrannComplexScreen, {260, 130, 44, 20}, &g_PdCurrent},
        {"Digits QC", BrannDigitsScreen, {170, 128, 44, 20}, &g_QcCurrent},
        {"Digits PD", BrannDigitsScreen, {170, 158, 44, 20}, &g_PdCurrent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto at = [&c](std::uint16_t milliamps) {
            return Frame(c.screen, [&c, milliamps] { *c.current = milliamps; });
        };
        const platform::Canvas idle = at(0);
        const platform::Canvas busy = at(kBusyFrom + 1000);
        ASSERT_GT(Differing(idle, busy, c.picture), 0);
        EXPECT_EQ(Differing(at(kBusyFrom - 1), idle, c.picture), 0);
        EXPECT_EQ(Differing(at(kBusyFrom), busy, c.picture), 0);
        EXPECT_EQ(Differing(at(kBusyFrom + 1), busy, c.picture), 0);
    }
}

// Values whose texts read alike on both sides of the edge ("6.00V", "5.20V"), so only the
// colour tells them apart: the other port's voltage turns red above 6 V, the welder's
// capacitor above 5.2 V.
TEST(BrannComparisonEdges, AColourChangesAboveItsEdgeOnly) {
    const struct {
        const char* what;
        SCREEN_FUNC screen;
        Rect text;
        platform::SharedValue<std::uint16_t>* reading;
        std::uint16_t edge;
    } cases[] = {
        {"QC screen, the PD voltage", BrannQcScreen, {228, 134, 60, 16}, &g_PdVoltage, 6000},
        {"Welder, the capacitor voltage", BrannWelderScreen, {90, 120, 168, 30}, &g_WelderVoltage, 5200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto at = [&c](int millivolts) {
            return Frame(c.screen, [&c, millivolts] { *c.reading = static_cast<std::uint16_t>(millivolts); });
        };
        const platform::Canvas atEdge = at(c.edge);
        EXPECT_EQ(Differing(at(c.edge - 1), atEdge, c.text), 0);
        EXPECT_GT(Differing(at(c.edge + 1), atEdge, c.text), 0);
    }
}

}  // namespace
