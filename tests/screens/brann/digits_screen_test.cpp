/*
 * Runs the digits screen with scripted ticks and keys and judges it by comparing frames or by
 * looking for red, the colour of a set point being edited. A 100 ms tick advances the edit's
 * timeout, while a 500 ms tick brings the readings back, so tests send both where a field has to
 * return from set point to reading.
 */
#include "screens/brann/digits_screen.h"

#include <gtest/gtest.h>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/key_codes.h"
#include "tests/screens/brann/brann_fixture.h"

namespace {

using brann_test::Harness;
using brann_test::SameFrame;
using testing_support::kTick100ms;
using testing_support::kTick500ms;

// The large digits are anti-aliased: red shows as red-only pixels.
bool ShowsRed(const platform::Canvas& frame, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const platform::COLORREF c = frame.getPixel(x, y);
            // COLORREF keeps red in its low byte, with green and blue above it. 0x0000FF passes,
            // white fails on the mask, and a faint edge pixel such as 0x000040 is too dark to
            // count.
            if ((c & 0xFF) >= 0x80 && (c & 0xFFFF00) == 0) return true;
        }
    }
    return false;
}

platform::Canvas FrameAt(std::uint16_t measured) {
    Harness h;
    g_SetVoltage = 5000;
    g_MeasVoltage = measured;
    h.at(1).ticks(kTick500ms);
    h.at(2).snapshot().stopRun();
    h.run(BrannDigitsScreen);
    return h.snapshots().at(0);
}

// The tolerance includes its limit: 4995 is exactly 5 below and still shows 5.00 V, while 5006 is
// shown as read.
TEST(BrannDigitsScreen, AReadingWithin5MillivoltsShowsTheSetPoint) {
    const platform::Canvas exact = FrameAt(5000);
    EXPECT_TRUE(SameFrame(FrameAt(5003), exact));
    EXPECT_TRUE(SameFrame(FrameAt(4995), exact));
    EXPECT_FALSE(SameFrame(FrameAt(5006), exact));
}

TEST(BrannDigitsScreen, TwoSecondsAfterTheLastStepTheReadingsComeBack) {
    Harness h;
    g_BrannChannel = 0;
    g_SetVoltage = 5000;
    g_MeasVoltage = 5000;
    h.at(1).key(KEY_KNOB1_RIGHT);
    h.at(2).snapshot();
    // Passes 2 to 20 give 19 ticks of 100 ms, or 1.9 s, so the field is still red at pass 21. The
    // twentieth tick at pass 22 completes the two seconds, and the 500 ms tick after it redraws
    // the reading.
    for (int pass = 2; pass < 21; ++pass) h.at(pass).ticks(kTick100ms | kTick500ms);
    h.at(21).snapshot();
    h.at(22).ticks(kTick100ms);
    h.at(23).ticks(kTick500ms);
    h.at(24).snapshot().stopRun();
    h.run(BrannDigitsScreen);
    const auto& frames = h.snapshots();
    EXPECT_TRUE(ShowsRed(frames.at(0), 80, 20, 124, 30)) << "the new set point in red";
    EXPECT_TRUE(ShowsRed(frames.at(1), 80, 20, 124, 30)) << "kept while the edit runs";
    EXPECT_FALSE(ShowsRed(frames.at(2), 80, 20, 124, 30)) << "the reading drawn again";
}

TEST(BrannDigitsScreen, F4WalksTheFourChannelsRound) {
    Harness h;
    g_BrannChannel = 0;
    h.at(1).keys({KEY_F4, KEY_F4, KEY_F4});
    // The check runs inside the loop, once the three queued keys have been handled; the fourth
    // then has to wrap from 3 to 0.
    h.at(4).then([] { EXPECT_EQ(g_BrannChannel, 3); });
    h.at(5).key(KEY_F4);
    h.at(6).stopRun();
    h.run(BrannDigitsScreen);
    EXPECT_EQ(g_BrannChannel, 0);
}

// F4 shows the old channel's set point in red; the next 500 ms tick puts its reading back.
TEST(BrannDigitsScreen, AfterF4TheOldFieldShowsItsReadingAgain) {
    for (std::uint8_t channel = 0; channel < 4; ++channel) {
        Harness h;
        g_BrannChannel = channel;
        g_SetVoltage = 5000;
        // The reading is kept far from the 5000 mV set point, outside the 5 mV tolerance, so a
        // main field left showing its set point would differ from the fresh frame.
        g_MeasVoltage = 7000;
        h.at(1).ticks(kTick500ms);
        h.at(2).key(KEY_F4);
        h.at(3).ticks(kTick500ms);
        h.at(4).snapshot().stopRun();
        h.run(BrannDigitsScreen);
        Harness fresh;
        // The reference run starts on the channel F4 leads to, with channel 3 going to (3 + 1) % 4
        // = 0, so the selection marks match and the old field is left to compare.
        g_BrannChannel = static_cast<std::uint8_t>((channel + 1) % 4);
        g_SetVoltage = 5000;
        g_MeasVoltage = 7000;
        fresh.at(1).ticks(kTick500ms);
        fresh.at(4).snapshot().stopRun();
        fresh.run(BrannDigitsScreen);
        EXPECT_TRUE(SameFrame(h.snapshots().at(0), fresh.snapshots().at(0))) << "channel " << int{channel};
    }
}

}  // namespace
