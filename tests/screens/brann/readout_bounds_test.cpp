// Readings past what the Brann readouts hold, as a faulty device or a heavy load gives them:
// a power past 999.99 W, a current of 0xFFFFFFFF mA, a voltage of 0xFFFF mV.
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/brann/charger_screen.h"
#include "screens/brann/complex_screen.h"
#include "screens/brann/digits_screen.h"
#include "screens/brann/furniture.h"
#include "screens/brann/output_screen.h"
#include "screens/brann/readouts.h"
#include "screens/brann/shorter_screen.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Harness;
using brann_test::SameFrame;
using testing_support::kTick200ms;
using testing_support::kTick500ms;

struct Reading {
    std::uint16_t voltage;
    std::uint32_t current;
};

void SetMain(Reading r) {
    g_MeasVoltage = r.voltage;
    g_MeasCurrent = r.current;
}

void SetQc(Reading r) {
    g_QcVoltage = r.voltage;
    g_QcCurrent = static_cast<std::uint16_t>(r.current);
}

// Entered at `from`, then `to` on the next ticks.
platform::Canvas FrameAt(SCREEN_FUNC screen, void (*set)(Reading), Reading from, Reading to) {
    Harness h;
    g_Language = 0;
    g_OutputOn = 1;
    g_SetVoltage = 5000;
    g_SetCurrent = 3000;
    set(from);
    h.at(1).ticks(kTick200ms | kTick500ms);
    h.at(2).then([=] { set(to); }).ticks(kTick200ms | kTick500ms);
    h.at(3).snapshot().stopRun();
    h.run(screen);
    return h.snapshots().at(0);
}

// Such a reading stays inside the readout's box, and a smaller one after it leaves nothing of
// it: the frame is the one drawn when the smaller reading follows an ordinary one (the Power
// screen draws a value that changed in another ink than on entry).
TEST(BrannReadoutBounds, AReadingPastFourDigitsLeavesNothingWhenItShrinks) {
    constexpr std::uint32_t kFaulty = 0xFFFFFFFF;
    const struct {
        const char* name;
        SCREEN_FUNC screen;
        void (*set)(Reading);
        Reading past;
        Reading after;
    } cases[] = {
        {"power, 1200 W", BrannPowerScreen, SetMain, {30000, 40000}, {30000, 32500}},
        {"power, faulty current", BrannPowerScreen, SetMain, {12000, kFaulty}, {12000, 1000}},
        {"complex, faulty current", BrannComplexScreen, SetMain, {12000, kFaulty}, {12000, 1000}},
        {"digits, faulty current", BrannDigitsScreen, SetMain, {12000, kFaulty}, {12000, 1000}},
        {"shorter, faulty current", BrannShorterScreen, SetMain, {5000, kFaulty}, {5000, 1000}},
        {"qc, 1200 W", BrannQcScreen, SetQc, {20000, 60000}, {9000, 2000}},
    };
    for (const auto& c : cases) {
        const Reading ordinary{c.after.voltage, c.after.current + 100};
        EXPECT_TRUE(SameFrame(FrameAt(c.screen, c.set, c.past, c.after), FrameAt(c.screen, c.set, ordinary, c.after)))
            << c.name;
    }
}

// A faulty reading of all ones is what the cache holds before anything is drawn.
TEST(BrannReadoutBounds, AFaultyAllOnesReadingIsDrawnOnEntry) {
    const struct {
        const char* name;
        SCREEN_FUNC screen;
        void (*set)(Reading);
    } cases[] = {
        {"complex qc", BrannComplexScreen, SetQc}, {"digits qc", BrannDigitsScreen, SetQc},
        {"qc", BrannQcScreen, SetQc},           {"complex main", BrannComplexScreen, SetMain},
        {"digits main", BrannDigitsScreen, SetMain},
    };
    const Reading faulty{0xFFFF, 0xFFFFFFFF};
    for (const auto& c : cases) {
        const Reading ordinary{1000, 1000};
        EXPECT_TRUE(SameFrame(FrameAt(c.screen, c.set, faulty, faulty), FrameAt(c.screen, c.set, ordinary, faulty)))
            << c.name;
    }
}

TEST(BrannReadoutBounds, APowerPast32BitsStaysAtTheMost) {
    EXPECT_EQ(brann::PowerMilliwatts(0xFFFF, 0xFFFFFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(brann::PowerMilliwatts(30000, 33333), 999990u);
}

}  // namespace
