/*
 * Checks the needle functions directly on a canvas, then runs the whole meter screen and judges it
 * by its return value, the shared settings and its pixels. Screen runs are scripted by pass number
 * with keys, ticks and snapshots, and end on stopRun or on a key that leaves the screen. Settings
 * are written after the harness is made and before the run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "lcd/colour.h"
#include "lcd/display_ports.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "lcd/screen_control.h"
#include "screens/6240/meter_needle.h"
#include "screens/6240/meter_screen.h"
#include "screens/common/key_codes.h"
#include "screens/common/toast.h"
#include "tests/screens/6240/set_point_screen_fixture.h"
#include "tests/support/screen_harness.h"

namespace {

using testing_support::kTick200ms;
using testing_support::kTick20ms;
using set_point_screen_test::Harness;
using set_point_screen_test::SameRegion;

// COLORREF holds red in its low byte, then green, then blue. White fails here because its green
// and blue are high too.
bool IsNeedleRed(platform::COLORREF c) {
    return (c & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) < 0x60 && ((c >> 16) & 0xFF) < 0x60;
}

// Needle-red pixels of the meter area left and right of the upright.
struct RedSides {
    int left = 0;
    int right = 0;
};

// Columns 157 to 162 count for neither side, since the upright needle stands there: they pick the
// right side but add 0.
RedSides RedInMeter(const platform::Canvas& canvas) {
    RedSides sides;
    for (int y = 0; y < 140; ++y) {
        for (int x = 0; x < 337; ++x) {
            if (!IsNeedleRed(canvas.getPixel(x, y))) continue;
            (x < 157 ? sides.left : sides.right) += x < 157 || x > 162 ? 1 : 0;
        }
    }
    return sides;
}

TEST(Supply6240MeterNeedle, PositionFollowsTheRangeAndStopsAtFullScale) {
    struct Case {
        std::uint8_t range;
        std::uint32_t current;  // 0.1 mA
        std::optional<std::int32_t> position;
    };
    // Full scale is 200 and fractions are dropped: on range 5, 49999 of 100000 makes 99.998 and
    // gives 99. On range 0, 300 gives 120, so 600 would reach 240 and stops at 200, as must the
    // largest 32-bit current, without wrapping in the scaling. Ranges 6 and 255 give no position.
    const Case cases[] = {
        {0, 300, 120},  {0, 600, 200},      {0, 0xFFFFFFFF, 200}, {1, 2500, 200}, {1, 1250, 100},
        {2, 2500, 100}, {3, 12500, 100},    {4, 50000, 200},      {5, 49999, 99}, {5, 100000, 200},
        {6, 300, std::nullopt}, {255, 300, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << int{c.range} << ", current " << c.current);
        EXPECT_EQ(Supply6240NeedlePosition(c.range, c.current), c.position);
    }
}

TEST(Supply6240MeterNeedle, MovingPutsBackExactlyThePixelsUnderTheOldNeedle) {
    Harness h;
    // Varies along both axes, so pixels put back in the wrong place can show; a plain background
    // would hide them.
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 480; ++x) h.canvas().setPixel(x, y, static_cast<platform::COLORREF>(x * 7 + y * 131 * 256));
    }
    const platform::Canvas before = h.canvas();
    // The needle keeps the pixels under it between calls, so it must start with none, or the first
    // draw could put back those of an earlier canvas.
    Supply6240ResetNeedle();
    // No erase comes between the draws, so each has to clear the one before. The positions cross
    // the upright, and 250 lies past full scale.
    for (std::int32_t position : {0, 37, 99, 100, 101, 163, 200, 250}) Supply6240DrawNeedle(position);
    Supply6240EraseNeedle();
    EXPECT_TRUE(SameRegion(h.canvas(), before, 0, 0, 480, 320));
}

TEST(Supply6240MeterNeedle, UprightAtOneHundredMirroredSidesAroundItAndNothingBelowTheMeter) {
    Harness h;
    h.canvas().clear(0xFFFFFF);
    Supply6240ResetNeedle();
    Supply6240DrawNeedle(100);
    int upright = 0;
    for (int y = 25; y < 135; ++y) upright += IsNeedleRed(h.canvas().getPixel(159, y)) ? 1 : 0;
    EXPECT_EQ(upright, 110);
    EXPECT_EQ(RedInMeter(h.canvas()).left + RedInMeter(h.canvas()).right, 0);

    Supply6240DrawNeedle(99);
    const RedSides left = RedInMeter(h.canvas());
    // Drawn straight after 99: red still left of the upright would mean the old needle was not put
    // back.
    Supply6240DrawNeedle(101);
    const RedSides right = RedInMeter(h.canvas());
    EXPECT_EQ(left.right, 0);
    EXPECT_EQ(right.left, 0);
    for (int y = 140; y < 320; ++y) {
        for (int x = 0; x < 480; ++x) ASSERT_EQ(h.canvas().getPixel(x, y), 0xFFFFFFu) << x << "," << y;
    }
}

TEST(Supply6240MeterScreen, RangeKeyChangesTheLabelsAndTheNeedleJumpsOnTheNextTick) {
    struct Case {
        const char* what;
        std::uint8_t from;
        std::uint8_t to;
    };
    for (const Case& c : {Case{"range 5 wraps to 0", 5, 0}, Case{"range 2 to the amp ranges", 2, 3},
                          Case{"a range the meter lacks goes to 0", 9, 0}}) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_MeterScale = c.from;
        g_MeasCurrent = 300;  // 30 mA: position 120 on range 0
        h.at(1).ticks(kTick20ms);
        h.at(2).snapshot().key(KEY_KNOB2_PUSH);
        // This snapshot comes after the key but before a tick, so it shows the new labels with the
        // needle gone; the tick then draws it for the last snapshot.
        h.at(3).snapshot().then([] { g_ToastCountdown = 0; }).ticks(kTick20ms);
        h.at(4).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240MeterScreen), 0);
        EXPECT_EQ(g_MeterScale, c.to);
        EXPECT_EQ(g_SaveDelay, 10);
        EXPECT_EQ(g_ToastMessage, 24);
        EXPECT_EQ(g_ToastType, 1);
        EXPECT_EQ(h.tone().tones().size(), 1u);
        const auto& shots = h.snapshots();
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_FALSE(SameRegion(shots[0], shots[1], 148, 80, 24, 18));
        EXPECT_FALSE(SameRegion(shots[0], shots[1], 100, 0, 120, 16));
        EXPECT_EQ(RedInMeter(shots[1]).left + RedInMeter(shots[1]).right, 0);  // off until the tick
        const RedSides after = RedInMeter(shots[2]);
        // A current of 300 gives position 120 on range 0, right of the upright. On range 3 it
        // gives about 2, far to the left.
        EXPECT_EQ(after.right > 0, c.to == 0);
    }
}

TEST(Supply6240MeterScreen, ARangeTheMeterLacksDrawsNoLabelsAndNoNeedle) {
    Harness h;
    g_MeterScale = 6;
    g_MeasCurrent = 1000;
    h.at(1).snapshot().ticks(kTick20ms);
    h.at(2).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240MeterScreen), 0);
    const auto& shots = h.snapshots();
    ASSERT_EQ(shots.size(), 2u);
    // The tick in between would have drawn a needle, so an unchanged meter area shows that none
    // was.
    EXPECT_TRUE(SameRegion(shots[0], shots[1], 0, 0, 337, 140));
    EXPECT_EQ(RedInMeter(shots[1]).left + RedInMeter(shots[1]).right, 0);
    for (int y = 80; y < 98; ++y) {
        for (int x = 140; x < 156; ++x) EXPECT_EQ(shots[0].getPixel(x, y), ColorrefAt565Precision(0xFFFFFF));
    }
}

TEST(Supply6240MeterScreen, MemoryKeysChangeTheSetPointsAndRedrawTheirPlaces) {
    struct Case {
        const char* what;
        std::uint8_t key;
        int x, y, w, h;  // the place drawn again
    };
    const Case cases[] = {
        {"recall M4 redraws the set voltage", KEY_F4, 192, 270, 60, 17},
        {"recall M4 redraws the set current", KEY_F4, 278, 270, 60, 17},
        {"store into M2 redraws its box", KEY_F2_HOLD, 98, 302, 92, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_SetVoltage = 12340;
        g_SetCurrent = 1500;
        g_MemoryVolt[3] = 5000;
        g_MemoryCurr[3] = 2000;
        h.at(1).snapshot().key(c.key);
        h.at(2).snapshot().stopRun();
        EXPECT_EQ(h.run(Supply6240MeterScreen), 0);
        ASSERT_EQ(h.snapshots().size(), 2u);
        EXPECT_FALSE(SameRegion(h.snapshots()[0], h.snapshots()[1], c.x, c.y, c.w, c.h));
        // Memories count from 0: M4 is index 3 and M2 index 1. Recall copies the memory into the
        // set points, store copies the other way.
        if (c.key == KEY_F4) {
            EXPECT_EQ(g_SetVoltage, 5000);
            EXPECT_EQ(g_SetCurrent, 2000);
            EXPECT_EQ(g_ToastMessage, 22);
        } else {
            EXPECT_EQ(g_MemoryVolt[1], 12340);
            EXPECT_EQ(g_MemoryCurr[1], 1500);
            EXPECT_EQ(g_ToastMessage, 23);
        }
    }
}

TEST(Supply6240MeterScreen, MenuAndBackKeysLeaveWithTheirResults) {
    for (const auto& [key, result] : {std::pair<std::uint8_t, std::int32_t>{KEY_F5, SCREEN_RET_MENU},
                                      std::pair<std::uint8_t, std::int32_t>{KEY_BACK, SCREEN_RET_BACK}}) {
        SCOPED_TRACE(int{key});
        Harness h;
        h.at(1).key(key);
        EXPECT_EQ(h.run(Supply6240MeterScreen), result);
        // The key pressed on the first pass must end the run within it.
        EXPECT_EQ(h.passes(), 1);
    }
}

}  // namespace
