/*
 * Runs the Digital screen through scripted passes and checks what it leaves behind: panel pixels,
 * shared settings, the toast number and the tones. A test queues keys, ticks, snapshots or state
 * changes on numbered passes, then calls run, which ends at a stopRun or at a key that leaves the
 * screen. The Harness constructor writes the shared settings, so a test's own values must be
 * assigned after it and before run.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "lcd/colour.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/screen_control.h"
#include "screens/common/key_codes.h"
#include "screens/common/toast.h"
#include "screens/drell/digital_screen.h"
#include "tests/screens/drell/drell_fixture.h"

namespace {

using drell_test::Harness;
using drell_test::SameRegion;
using testing_support::kTick100ms;
using testing_support::kTick500ms;
using drell_test::ShowsInk;

// The soft-key bar fills rows 438 to 479, so row 459 runs through its middle.
constexpr int kBarMiddleRow = 438 + 21;

TEST(DrellDigitalScreen, SoftKeySlotsLeaveTheirGapAndFillAtPanelPrecision) {
    Harness h;
    h.at(1).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    const platform::Canvas& panel = h.snapshots().at(0);
    // Slots are 160 pixels apart, so 159 and 160 are the touching edges of the first two slots and
    // 319 and 320 those of the next pair.
    for (int x : {159, 160, 319, 320}) EXPECT_EQ(panel.getPixel(x, kBarMiddleRow), 0x000000u) << x;
    EXPECT_EQ(panel.getPixel(300, kBarMiddleRow), ColorrefAt565Precision(0xC0673F));
}

TEST(DrellDigitalScreen, AKeysHighlightLastsFiveTenthsOfASecond) {
    Harness h;
    h.at(1).key(KEY_F3);
    h.at(2).snapshot().ticks(kTick100ms);
    // With pass 2 this makes five 100 ms ticks. The pass 6 snapshot still shows the click colour
    // although the fifth tick is raised there; the change is seen on pass 7.
    for (int pass = 3; pass <= 6; ++pass) h.at(pass).ticks(kTick100ms);
    h.at(6).snapshot();
    h.at(7).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    const COLORREF click = ColorrefAt565Precision(0x67C03F);
    const COLORREF normal = ColorrefAt565Precision(0xC0673F);
    EXPECT_EQ(h.snapshots().at(0).getPixel(460, kBarMiddleRow), click);
    EXPECT_EQ(h.snapshots().at(1).getPixel(460, kBarMiddleRow), click);
    EXPECT_EQ(h.snapshots().at(2).getPixel(460, kBarMiddleRow), normal);
    EXPECT_EQ(h.tone().tones().size(), 1u);
}

TEST(DrellDigitalScreen, TheMenuKeyLeavesForTheMenuAndBackLeavesBack) {
    for (auto [key, result] : {std::pair{KEY_F2, SCREEN_RET_MENU}, std::pair{KEY_BACK, SCREEN_RET_BACK}}) {
        Harness h;
        h.at(1).key(key);
        EXPECT_EQ(h.run(DrellDigitalScreen), result);
    }
}

TEST(DrellDigitalScreen, TheMemoryPageStoresAndRecalls) {
    Harness h;
    g_SubMode = 1;
    g_SetVoltage = 7000;
    g_SetCurrent = 2500;
    h.at(1).key(KEY_F3_HOLD);
    // The set voltage is moved to 1000 before the recall, so finding 7000 afterwards proves that
    // it came from slot 1, whose value was 2000 before the store.
    h.at(2).then([] { g_SetVoltage = 1000; }).key(KEY_F3);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    EXPECT_EQ(g_MemoryVolt[1], 7000);
    EXPECT_EQ(g_SetVoltage, 7000);
    EXPECT_EQ(g_SetCurrent, 2500);
    EXPECT_EQ(g_ToastMessage, 22);
}

TEST(DrellDigitalScreen, TheCurrentKnobStepsByATenthOfAnAmpWhateverTheStep) {
    Harness h;
    // A step of 1 would give another increment if the screen honoured it; the knob still adds 100,
    // and the step ends at 0.
    g_CurrKnobStep = 1;
    g_SetCurrent = 1200;
    h.at(1).key(KEY_KNOB2_RIGHT);
    h.at(2).stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    EXPECT_EQ(g_SetCurrent, 1300);
    EXPECT_EQ(g_CurrKnobStep, 0);
}

TEST(DrellDigitalScreen, ALockedCurrentKnobPushPostsItsToastSilently) {
    Harness h;
    g_CurrKnobLock = 1;
    h.at(1).key(KEY_KNOB2_PUSH);
    h.at(2).stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    EXPECT_EQ(g_ToastMessage, 9);
    EXPECT_TRUE(h.tone().tones().empty());
}

TEST(DrellDigitalScreen, APortAbove10MilliampsAnimatesAndClearsItsFrameWhenItFalls) {
    Harness h;
    g_QcVoltage = 5000;
    g_QcCurrent = 11;
    // The limit is exclusive: 11 mA counts as active and 10 mA as idle, and the next 500 ms tick
    // wipes the frame.
    h.at(1).snapshot().then([] { g_QcCurrent = 10; }).ticks(kTick500ms);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(DrellDigitalScreen), 0);
    EXPECT_TRUE(ShowsInk(h.snapshots().at(0), 12, 388, 40, 41, 0xFFFFFF));
    EXPECT_FALSE(ShowsInk(h.snapshots().at(1), 12, 388, 40, 41, 0xFFFFFF));
    EXPECT_EQ(g_PortActive[0], 0);
}

}  // namespace
