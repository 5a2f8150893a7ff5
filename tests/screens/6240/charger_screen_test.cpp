/*
 * Plays keys and timer ticks into the charger screen and judges it by the panel, the globals, the
 * recorded tones and the return value. A script names passes of the screen's loop, and pass
 * numbers run on when one harness runs the screen twice. A snapshot written ahead of a key shows
 * the panel before that key works. Expected pictures are drawn with the screen's own drawing
 * functions over what it left: if no pixel changes, the panel was right already.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/alpha_rgb.h"
#include "lcd/colour.h"
#include "gfx/generated_assets.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "gfx/text_rgb.h"
#include "lcd/panel.h"
#include "gfx/text_state.h"
#include "screens/6240/charger_chart.h"
#include "screens/6240/charger_layout.h"
#include "screens/6240/charger_screen.h"
#include "screens/6240/texts.h"
#include "screens/common/centred_text.h"
#include "screens/common/key_codes.h"
#include "tests/screens/6240/charger_fixture.h"

namespace {

using charger_test::AlreadyShows;
using charger_test::CountColour;
using charger_test::Harness;
using charger_test::kMarker;
using charger_test::kRed;
using charger_test::NeedleShown;
using charger_test::PaintMarker;
using charger_test::Rect;
using supply6240::Text;
using testing_support::kTick100ms;
using testing_support::kTick20ms;

// The two centres lie 120 rows apart, as the two gauges do, so a voltage needle's ends are the
// current needle's with 120 added to each row.
constexpr Rect kCurrentCentre{394, 80, 14, 20};
constexpr Rect kVoltageCentre{394, 200, 14, 20};
constexpr Rect kPortMark{325, 1, 48, 20};
constexpr Rect kTitleRow{0, 278, 480, 16};
constexpr Rect kTimeLabels{0, 264, 330, 12};
constexpr Rect kBottomBar{0, 304, 480, 16};
// Includes row 260, where 0 mA is charted, so a flat line counts as 300 red pixels here.
constexpr Rect kChartInside{20, 0, 300, 263};

struct Needle {
    int x0, y0, x1, y1;
};

TEST(Supply6240ChargerGauges, NeedlesFollowTheReadingsAndTheCentreIsDrawnAgainAfterAMiddleNeedle) {
    struct Case {
        const char* what;
        bool voltage;
        std::uint16_t from;
        std::uint16_t to;
        Needle needle;
        bool centreAgain;
    };
    // The positions fit 50 mA or 200 mV a step, rounded down and held at 81: 2549 / 50 gives 50,
    // 4100 / 50 = 82 gives 81, 8000 / 200 gives 40. The centre comes back when the needle that is
    // left stood at 30 to 50; where the new one lands does not matter, as the 2000 mA case shows.
    const Case cases[] = {
        {"0 mA: the first position", false, 1000, 0, {339, 80, 358, 99}, false},
        {"2000 mA: the middle position's two columns", false, 0, 2000, {400, 55, 400, 99}, false},
        {"2549 mA: position 50, mirrored", false, 0, 2549, {416, 57, 409, 99}, false},
        {"4100 mA stops at 81", false, 0, 4100, {464, 81, 446, 99}, false},
        {"the largest reading stops at 81", false, 0, 65535, {464, 81, 446, 99}, false},
        {"from 45 to 20 the centre is drawn again", false, 2250, 1000, {368, 62, 383, 99}, true},
        {"from 30", false, 1500, 0, {339, 80, 358, 99}, true},
        {"from 50", false, 2500, 0, {339, 80, 358, 99}, true},
        {"not from 29", false, 1450, 0, {339, 80, 358, 99}, false},
        {"not from 51", false, 2550, 0, {339, 80, 358, 99}, false},
        {"8000 mV: the middle", true, 0, 8000, {400, 175, 400, 219}, false},
        {"16200 mV stops at 81", true, 0, 16200, {464, 201, 446, 219}, false},
        {"voltage from 40 to 0: its centre again", true, 8000, 0, {339, 200, 358, 219}, true},
        {"voltage not from 60", true, 12000, 0, {339, 200, 358, 219}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        auto& reading = c.voltage ? g_QcVoltage : g_QcCurrent;
        const Rect centre = c.voltage ? kVoltageCentre : kCurrentCentre;
        reading = c.from;
        h.at(1).ticks(kTick100ms);
        // The marker is painted while the old needle still stands, so the next tick erases that
        // needle and, if it stood in the middle range, draws the centre over the marker.
        h.at(2).then([&] {
            PaintMarker(h.canvas(), centre);
            reading = c.to;
        });
        h.at(2).ticks(kTick100ms);
        h.at(3).stopRun();
        EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
        EXPECT_TRUE(NeedleShown(h.canvas(), c.needle.x0, c.needle.y0, c.needle.x1, c.needle.y1));
        // Some marker is enough when the centre is not drawn again, because a needle can itself
        // cross the rectangle: the one at x 400 runs through columns 394 to 407.
        const int left = CountColour(h.canvas(), centre, kMarker);
        if (c.centreAgain) {
            EXPECT_EQ(left, 0);
        } else {
            EXPECT_GT(left, 0);
        }
    }
}

// Sets the shared text state and leaves it set. With 8 pixels a character the title is centred on
// x 240, and the ground must be the colour the row already has for a comparison to hold.
void DrawTitle(Text title, COLORREF ground) {
    const char* text = supply6240::TextOf(title);
    g_AsciiFont = 2;
    g_GbkFontSize = 5;
    g_ForeColor = 0xFFFFFF;
    g_BackColor = ground;
    GfxTextRgb(CentredTextLeft(240, std::strlen(text), 8), 278, text);
}

TEST(Supply6240ChargerChannels, F1StepsThroughThePortsWithTheirTitlesColoursAndPortMarks) {
    struct Port {
        Text title;
        COLORREF colour;
        const std::uint8_t* mark;
    };
    const Port ports[] = {
        {Text::kChargerQc30Title, 0x804000, g_SupplyPortUsbA},
        {Text::kChargerPd1Title, 0x004080, g_SupplyPortUsbC},
        {Text::kChargerPd2Title, 0x408040, g_SupplyPortUsbC},
    };
    struct Case {
        const char* what;
        std::uint8_t start;
        std::uint8_t language;
        std::uint8_t shownFirst;
        std::uint8_t next;
    };
    // A channel of 7 is brought to 0 at entry, before the key is handled, so F1 counts on from
    // there to 1 rather than from 7.
    const Case cases[] = {
        {"QC30 to PD#1", 0, 0, 0, 1},
        {"PD#1 to PD#2", 1, 0, 1, 2},
        {"PD#2 wraps to QC30", 2, 0, 2, 0},
        {"a channel past the ports is QC30, so F1 gives PD#1", 7, 0, 0, 1},
        {"the titles follow the language", 2, 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        g_ChargerChannel = c.start;
        g_Language = c.language;
        std::uint8_t entered = 0;
        h.at(1).then([&] { entered = g_ChargerChannel; }).snapshot().key(KEY_F1);
        h.at(2).stopRun();
        EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
        EXPECT_EQ(entered, c.shownFirst);
        EXPECT_EQ(g_ChargerChannel, c.next);
        EXPECT_EQ(h.snapshots()[0].getPixel(470, 298), ports[c.shownFirst].colour);

        platform::Canvas& panel = h.canvas();
        const Port& port = ports[c.next];
        EXPECT_EQ(panel.getPixel(470, 298), port.colour);
        EXPECT_EQ(panel.getPixel(380, 310), port.colour);
        for (std::size_t other = 0; other < 3; ++other) {
            SCOPED_TRACE(other);
            const bool shown = other == c.next;
            // The three titles are drawn on the shown port's ground, so for the two others the
            // difference must come from the text itself.
            EXPECT_EQ(AlreadyShows(panel, kTitleRow, [&] { DrawTitle(ports[other].title, port.colour); }), shown);
        }
        // White on grey, because the port's current is 0, below the 50 mA at which the mark turns
        // red.
        EXPECT_TRUE(AlreadyShows(panel, kPortMark, [&] { GfxAlphaIconRgb(325, 1, port.mark, 0xFFFFFF, 0x808080, 0); }));
        EXPECT_TRUE(h.tone().tones().empty());
    }
}

// Samples of 1000 mA lie at row 140; a chart run afresh shows a flat line at row 260.
TEST(Supply6240ChargerChart, F2PausesTheChartAndRunningAgainStartsItFromAFlatLine) {
    Harness h;
    g_QcCurrent = 1000;
    for (int pass = 1; pass <= 3; ++pass) h.at(pass).ticks(kTick20ms);
    h.at(4).snapshot().key(KEY_F2);
    h.at(5).snapshot().ticks(kTick20ms).then([] { g_QcCurrent = 4500; });
    h.at(6).snapshot().key(KEY_F2);
    h.at(7).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
    const std::vector<platform::Canvas>& shots = h.snapshots();
    ASSERT_EQ(shots.size(), 4u);

    // Column 319 is the right edge with the latest charted sample; three ticks have not yet pushed
    // the starting flat line out of column 316.
    EXPECT_EQ(shots[0].getPixel(319, 140), kRed);
    EXPECT_EQ(shots[0].getPixel(316, 260), kRed);
    // Paused: the 20 ms tick takes no sample.
    EXPECT_EQ(CountColour(shots[2], kChartInside, kRed), CountColour(shots[1], kChartInside, kRed));
    EXPECT_NE(shots[2].getPixel(319, 0), kRed);
    // Running again: nothing but the flat line.
    EXPECT_EQ(CountColour(shots[3], {20, 260, 300, 1}, kRed), 300);
    // 300 red pixels in the whole chart, the same number as in row 260 alone, leave none for the
    // old curve.
    EXPECT_EQ(CountColour(shots[3], kChartInside, kRed), 300);

    platform::Canvas& panel = h.canvas();
    // The reference above is to the harness's own canvas, so copying a snapshot into it puts the
    // earlier picture back for the comparison.
    h.canvas() = shots[1];
    EXPECT_TRUE(AlreadyShows(panel, kBottomBar, [] { DrawChargerBottomBar(0x804000, true); }));
    h.canvas() = shots[3];
    EXPECT_TRUE(AlreadyShows(panel, kBottomBar, [] { DrawChargerBottomBar(0x804000, false); }));
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> beeps(2, {1500, 100});
    EXPECT_EQ(h.tone().tones(), beeps);
}

TEST(Supply6240ChargerChart, APortCurrentOf4100MilliampsIsChartedAtRow16) {
    Harness h;
    g_QcCurrent = 4100;
    // The first sample is not charted until the second tick, since the chart ends one sample
    // before the newest.
    h.at(1).ticks(kTick20ms);
    h.at(2).ticks(kTick20ms);
    h.at(3).stopRun();
    EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
    // 1000 mA at row 140 and 4500 mA at row 0 make 25 mA a row, so 4100 mA lies (4500 - 4100) / 25
    // = 16 rows down.
    EXPECT_EQ(h.canvas().getPixel(319, 16), kRed);
    EXPECT_EQ(h.canvas().getPixel(318, 260), kRed);
}

// Ten samples at 4500 mA (row 0), then 160 at 0: the chart ends one sample before the newest,
// so the high ones lie at x 151..160; a second back they lie 50 pixels further right.
TEST(Supply6240ChargerChart, TurningAKnobWhilePausedScrollsTheChartASecondAtATime) {
    Harness h;
    int pass = 1;
    for (int i = 0; i < 170; ++i, ++pass) {
        h.at(pass).then([i] { g_QcCurrent = i < 10 ? 4500 : 0; }).ticks(kTick20ms);
    }
    h.at(pass++).key(KEY_F2);
    h.at(pass++).snapshot().key(KEY_KNOB1_LEFT);
    h.at(pass++).snapshot().key(KEY_KNOB2_LEFT);
    h.at(pass++).snapshot().key(KEY_KNOB2_RIGHT);
    h.at(pass++).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
    const std::vector<platform::Canvas>& shots = h.snapshots();
    ASSERT_EQ(shots.size(), 4u);
    const std::uint16_t cursors[] = {0, 1, 2, 1};
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        // Column 319 holds sample 168 of 0 to 169, so samples 0 to 9 start at 319 - 168 = 151. A
        // second is 50 samples of 20 ms, which moves them to 201 and then 251.
        const int firstHigh = 151 + 50 * cursors[i];
        const int highs = CountColour(shots[i], {20, 0, 300, 1}, kRed);
        EXPECT_EQ(highs, 10);
        EXPECT_EQ(CountColour(shots[i], {firstHigh, 0, 10, 1}, kRed), highs);
        h.canvas() = shots[i];
        EXPECT_TRUE(AlreadyShows(h.canvas(), kTimeLabels, [&] { DrawChargerTimeLabels(cursors[i], 0x804000); }));
    }
    EXPECT_EQ(h.tone().tones().size(), 1u);  // only F2
}

TEST(Supply6240ChargerChart, TheCursorStaysBetweenTheNewestSecondAnd114SecondsBack) {
    struct Case {
        const char* what;
        bool pause;
        std::uint8_t key;
        int turns;
        std::uint16_t cursor;
    };
    // A 300-column chart holds 6 seconds, so at 114 its left edge lies 120 seconds back. The two
    // turns beyond 114 must leave the cursor there.
    const Case cases[] = {
        {"forward at the newest second stays", true, KEY_KNOB1_RIGHT, 1, 0},
        {"back stops at 114", true, KEY_KNOB1_LEFT, 116, 114},
        {"running, the knobs do nothing", false, KEY_KNOB2_LEFT, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        int pass = 1;
        if (c.pause) h.at(pass++).key(KEY_F2);
        for (int i = 0; i < c.turns; ++i) h.at(pass++).key(c.key);
        h.at(pass).stopRun();
        EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
        EXPECT_TRUE(AlreadyShows(h.canvas(), kTimeLabels, [&] { DrawChargerTimeLabels(c.cursor, 0x804000); }));
    }
}

// The pause and the cursor outlast the visit: the next one shows play and the same seconds,
// and takes no samples until F2.
TEST(Supply6240ChargerChart, APausedChartIsStillPausedOnTheNextVisit) {
    Harness h;
    h.at(1).key(KEY_F2);
    h.at(2).key(KEY_KNOB1_LEFT);
    h.at(3).key(KEY_KNOB1_LEFT);
    h.at(4).key(KEY_F5);
    EXPECT_EQ(h.run(Supply6240ChargerScreen), SCREEN_RET_MENU);
    g_QcCurrent = 3000;
    // Pass 5 belongs to the second visit, as the count goes on from the four passes of the first.
    h.at(5).ticks(kTick20ms);
    h.at(6).stopRun();
    EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
    EXPECT_TRUE(AlreadyShows(h.canvas(), kTimeLabels, [] { DrawChargerTimeLabels(2, 0x804000); }));
    EXPECT_TRUE(AlreadyShows(h.canvas(), kBottomBar, [] { DrawChargerBottomBar(0x804000, true); }));
    // Not even the flat line is drawn on a chart entered while paused, and the tick at 3000 mA
    // adds nothing.
    EXPECT_EQ(CountColour(h.canvas(), kChartInside, kRed), 0);
}

TEST(Supply6240ChargerKeys, F5AndBackLeaveAtOnce) {
    const std::pair<std::uint8_t, std::int32_t> cases[] = {{KEY_F5, SCREEN_RET_MENU}, {KEY_BACK, SCREEN_RET_BACK}};
    for (const auto& [key, result] : cases) {
        SCOPED_TRACE(result);
        Harness h;
        h.at(1).key(key);
        EXPECT_EQ(h.run(Supply6240ChargerScreen), result);
        EXPECT_EQ(h.passes(), 1);
        EXPECT_TRUE(h.tone().tones().empty());
    }
}

TEST(Supply6240ChargerKeys, HeldKeysAndCodesWithoutAnActionChangeNothing) {
    Harness h;
    g_QcCurrent = 700;
    const std::uint8_t keys[] = {KEY_F3,      KEY_F4,         KEY_F6,         KEY_F1_HOLD,    KEY_F2_HOLD,
                                 KEY_F5_HOLD, KEY_KNOB1_PUSH, KEY_KNOB1_HOLD, KEY_KNOB2_PUSH, KEY_KNOB2_HOLD};
    // Queued ahead of the first key in pass 1, it records the panel before any key. No ticks are
    // given, so the keys are the one scripted thing that could change the picture.
    h.at(1).snapshot();
    int pass = 1;
    for (std::uint8_t key : keys) h.at(pass++).key(key);
    h.at(pass).snapshot().stopRun();
    EXPECT_EQ(h.run(Supply6240ChargerScreen), 0);
    const platform::Canvas& first = h.snapshots().front();
    EXPECT_TRUE(std::equal(first.data(), first.data() + 480 * 320, h.snapshots().back().data()));
    EXPECT_EQ(g_ChargerChannel, 0);
    EXPECT_TRUE(h.tone().tones().empty());
}

TEST(Supply6240ChargerKeys, KeysPressedBeforeEntryAreDropped) {
    Harness h;
    h.at(1).stopRun();
    // The keys are pushed inside the callable, right before entry. F1 would move the channel to 1
    // and F5 would end with SCREEN_RET_MENU if the screen did not empty the queue first.
    EXPECT_EQ(h.run([] {
        PushKey(KEY_F1);
        PushKey(KEY_F5);
        return Supply6240ChargerScreen();
    }),
              0);
    EXPECT_EQ(g_ChargerChannel, 0);
}

}  // namespace
