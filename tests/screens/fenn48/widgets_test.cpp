/*
 * Draws single widgets straight onto a canvas, without running a screen, and judges them by the
 * pixels they leave. Tests set the shared readings or settings, call a draw function and then
 * probe points or count matching pixels in a rectangle. The widgets remember what they have drawn,
 * so a test that wants a full draw must reset that memory together with the canvas. The ring's
 * level and segment arithmetic is checked apart, with no canvas.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "screens/common/temperature_ring.h"
#include "screens/fenn48/gun_widgets.h"
#include "screens/fenn48/iron_widgets.h"
#include "screens/fenn48/screen_state.h"
#include "tests/screens/fenn48/fenn48_fixture.h"
#include "tests/support/panel_fixture.h"

namespace {

using namespace fenn48;
using fenn48_testing::IsReddish;

// Its channels of 0x40 lie far below IsWhite's limit, so bare panel never counts as text.
constexpr platform::COLORREF kPanelFill = 0x404040;

class Fenn48WidgetTest : public testing_support::PanelFixture {
protected:
    Fenn48WidgetTest() : PanelFixture(854, 480) {}
    void SetUp() override {
        PanelFixture::SetUp();
        g_Readings.reset();
        g_MinTemp = 100;
        g_MaxTemp = 500;
        // The canvas is wiped below, so the record of what is on it must go too; otherwise a ring
        // could skip segments left over from an earlier test.
        g_Fenn48ScreenState = ScreenState{};
        ForgetDrawnMarks();
        canvas.clear(kPanelFill);
    }

    // Whether the gun A dot i (offsets as drawn) shows lit.
    bool DotLit(int dx, int dy) const { return IsReddish(canvas.getPixel(514 + dx + 3, 155 + dy + 3)); }

    bool AllPanelFill(int x, int y, int w, int h) const {
        for (int row = y; row < y + h; ++row) {
            for (int col = x; col < x + w; ++col) {
                if (canvas.getPixel(col, row) != kPanelFill) return false;
            }
        }
        return true;
    }

    // The rectangle's right and bottom edges are excluded, as in AllPanelFill, so areas that touch
    // do not share pixels.
    int Count(int x, int y, int w, int h, bool (*match)(platform::COLORREF)) const {
        int count = 0;
        for (int row = y; row < y + h; ++row) {
            for (int col = x; col < x + w; ++col) count += match(canvas.getPixel(col, row)) ? 1 : 0;
        }
        return count;
    }
};

bool IsWhite(platform::COLORREF c) { return (c & 0xFF) > 0xC0 && (c >> 8 & 0xFF) > 0xC0 && (c >> 16 & 0xFF) > 0xC0; }

TEST_F(Fenn48WidgetTest, GunArcAt200LightsSixteenDotsAndShowsFourCharacters) {
    // Dots start at 50 and stand ten degrees apart: (200 - 50) / 10 = 15, so dots 0 to 15 are lit,
    // sixteen in all.
    g_Fenn48Readings.gunActual[0] = 200;
    Fenn48DrawGunArc(0);
    EXPECT_TRUE(DotLit(-82, 57));    // dot 0
    EXPECT_TRUE(DotLit(-77, -64));   // dot 15
    EXPECT_FALSE(DotLit(-71, -71));  // dot 16
    EXPECT_FALSE(DotLit(82, 57));    // dot 50
    EXPECT_GT(Count(444, 116, 40, 45, IsWhite), 0);  // "2" in the first place
}

TEST_F(Fenn48WidgetTest, GunArcAt40LightsDotZeroAndCentresThreeCharacters) {
    g_Fenn48Readings.gunActual[0] = 1234;  // something in the clear boxes first
    Fenn48DrawGunArc(0);
    g_Fenn48Readings.gunActual[0] = 40;
    Fenn48DrawGunArc(0);
    EXPECT_TRUE(DotLit(-82, 57));
    // The first draw was above the arc's top, so this also checks that a falling temperature puts
    // dots out.
    EXPECT_FALSE(DotLit(-87, 50));
    // About the arc's centre at x 514 the shorter text may use only the middle 100 pixels, 464 to
    // 563; the 20 on either side must be bare.
    EXPECT_TRUE(AllPanelFill(444, 116, 20, 45));
    EXPECT_TRUE(AllPanelFill(564, 116, 20, 45));
    EXPECT_GT(Count(464, 116, 100, 45, IsWhite), 0);
}

TEST_F(Fenn48WidgetTest, GunArcAbove550StaysFullAndFiveCharactersAreNotDrawn) {
    g_Fenn48Readings.gunActual[1] = 10000;
    Fenn48DrawGunArc(1);
    // Gun B's arc lies 202 pixels below gun A's, 155 + 202 = 357. The 3 moves the probe from the
    // dot's corner to its inside.
    EXPECT_TRUE(IsReddish(canvas.getPixel(514 + 82 + 3, 357 + 57 + 3)));
    EXPECT_EQ(Count(444, 318, 160, 45, IsWhite), 0);
}

// The iron ring's lower right, below the red temperature, holds its last steps.
TEST_F(Fenn48WidgetTest, IronRingAt345StopsAtTheUpperRightAnd500IsFull) {
    // Within 100..500 this is level 24 of 40, which leaves the last steps at the lower right dark.
    g_Fenn48Readings.ironActual[0] = 345;
    Fenn48DrawIronRing(0);
    EXPECT_GT(Count(90, 70, 70, 72, IsReddish), 0);
    EXPECT_EQ(Count(161, 165, 75, 55, IsReddish), 0);
    g_Fenn48Readings.ironActual[0] = 500;
    Fenn48DrawIronRing(0);
    EXPECT_GT(Count(161, 165, 75, 55, IsReddish), 0);
}

TEST_F(Fenn48WidgetTest, IronRingDrawsOnlySegmentsThatChange) {
    g_Fenn48Readings.ironActual[1] = 300;
    Fenn48DrawIronRing(1);
    // Wiping the canvas without ForgetDrawnMarks leaves the ring's memory as it was, so red found
    // afterwards can only come from segments drawn a second time.
    canvas.clear(0x123456);
    g_Fenn48Readings.ironActual[1] = 305;  // still level 20: the same steps
    Fenn48DrawIronRing(1);
    EXPECT_EQ(Count(90, 266, 140, 60, IsReddish), 0);  // the ring's top, above the temperature
}

TEST_F(Fenn48WidgetTest, AirGaugeNumberPlacesByLength) {
    g_Fenn48Settings.gun[0].air = 100;
    Fenn48DrawAirGauge(0);
    g_Fenn48Settings.gun[0].air = 5;
    Fenn48DrawAirGauge(0);
    // The single digit must leave both outer strips bare, so the wider 100 has to be cleared and
    // not just drawn over.
    EXPECT_TRUE(AllPanelFill(726, 174, 28, 32));
    EXPECT_TRUE(AllPanelFill(782, 174, 28, 32));
}

// Within two steps a channel: the faintest edge of a segment may tint what it lies over.
bool Near(platform::COLORREF a, platform::COLORREF b) {
    for (int shift = 0; shift <= 16; shift += 8) {
        // The bytes are made signed before subtracting; unsigned, 0x40 - 0x43 would wrap to a huge
        // number instead of giving -3.
        const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        if (d > 2 || d < -2) return false;
    }
    return true;
}

struct OverlapCase {
    int iron;
    std::int32_t actual;
    std::uint16_t setTemp;
};

// The iron's set temperature and both ends of its ring share pixels: drawn in either order
// they end alike, the text whole where the ring has no pixel and the ring whole outside the
// text's cells.
TEST_F(Fenn48WidgetTest, SetTemperatureAndRingEndsStayWholeInEitherOrder) {
    // The ring levels are 40, 24, 0 and 18, so the text meets a full, a partly lit and an empty
    // ring.
    const OverlapCase cases[] = {{0, 500, 350}, {0, 345, 100}, {1, 100, 500}, {1, 288, 350}};
    for (const OverlapCase& c : cases) {
        g_Fenn48Readings.ironActual[c.iron] = c.actual;
        g_Fenn48Settings.ironSetTemp[c.iron] = c.setTemp;
        // Each call starts from a bare panel with nothing remembered and returns a copy of the
        // canvas, so the four pictures outlast the next clear.
        const auto draw = [&](bool text, bool ring, bool ringFirst) {
            canvas.clear(kPanelFill);
            ForgetDrawnMarks();
            if (ring && ringFirst) Fenn48DrawIronRing(c.iron);
            if (text) Fenn48DrawIronSetTemp(c.iron);
            if (ring && !ringFirst) Fenn48DrawIronRing(c.iron);
            return canvas;
        };
        const platform::Canvas textAlone = draw(true, false, false);
        const platform::Canvas ringAlone = draw(false, true, false);
        const platform::Canvas textFirst = draw(true, true, false);
        const platform::Canvas ringFirst = draw(true, true, true);
        // CH1's text starts at y 170 and CH2's at 170 + 202 = 372.
        const int top = 170 + 202 * c.iron;
        int unlike = 0;
        int textLost = 0;
        int ringLost = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const platform::COLORREF shown = textFirst.getPixel(x, y);
                unlike += shown != ringFirst.getPixel(x, y) ? 1 : 0;
                const bool inText = x >= 128 && x < 202 && y >= top && y < top + 29;
                // Where the ring has no pixel the text must be as if drawn alone, within Near's
                // tolerance; outside the text's cells the ring must match exactly. Pixels shared
                // inside the cells are held only to the equal-order check.
                if (ringAlone.getPixel(x, y) == kPanelFill) textLost += Near(shown, textAlone.getPixel(x, y)) ? 0 : 1;
                if (!inText) ringLost += shown != ringAlone.getPixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(unlike, 0) << "CH" << c.iron + 1 << " at " << c.actual;
        EXPECT_EQ(textLost, 0) << "CH" << c.iron + 1 << " at " << c.actual;
        EXPECT_EQ(ringLost, 0) << "CH" << c.iron + 1 << " at " << c.actual;
    }
}

struct RingCase {
    int t, min, max, level;
};

TEST(TemperatureRingTest, LevelsWithAndWithoutASpan) {
    // The level is cut to a whole number: (345 - 100) * 40 / 400 = 24.5 gives 24. It is not capped
    // at 40, as 900 gives 80. Where max is not above min there is no span to divide by, and the
    // cases expect just 0 or 40.
    const RingCase cases[] = {
        {345, 100, 500, 24}, {500, 100, 500, 40}, {900, 100, 500, 80}, {100, 100, 500, 0}, {50, 100, 500, 0},
        {200, 200, 200, 40}, {199, 200, 200, 0},  {0, 0, 0, 40},       {10, 300, 200, 0}, {400, 300, 200, 40},
    };
    for (const RingCase& c : cases) {
        EXPECT_EQ(TemperatureRingLevel(c.t, c.min, c.max), c.level) << c.t << " in " << c.min << ".." << c.max;
    }
    // The expected segments fit 32 - step, with 48 added once that falls below zero: step 33 gives
    // -1 + 48 = 47 and step 40 gives -8 + 48 = 40.
    EXPECT_EQ(TemperatureRingSegment(0), 32);
    EXPECT_EQ(TemperatureRingSegment(32), 0);
    EXPECT_EQ(TemperatureRingSegment(33), 47);
    EXPECT_EQ(TemperatureRingSegment(40), 40);
}

}  // namespace

namespace {

// Each gun's fan turned once, then its air stopped: the fan stands as the layout draws it.
TEST_F(Fenn48WidgetTest, AFanStoppedMidTurnStandsAtRest) {
    for (int gun = 0; gun < 2; ++gun) {
        for (const int turns : {1, 2, 3}) {
            canvas.clear(kPanelFill);
            g_Fenn48ScreenState = ScreenState{};
            // Draws the resting fans for reference, on the same bare panel that the turning fan
            // will then use.
            Fenn48AnimateFans(kFansAtRest);
            const platform::Canvas atRest = canvas;
            g_Fenn48Settings.gun[0].air = 0;
            g_Fenn48Settings.gun[1].air = 0;
            g_Fenn48Settings.gun[gun].air = 100;
            for (int turn = 0; turn < turns; ++turn) Fenn48AnimateFans(kFansStep);
            g_Fenn48Settings.gun[gun].air = 0;
            // With the air at 0 this step must put the fan back to its resting picture, whichever
            // of the one to three turns it had reached.
            Fenn48AnimateFans(kFansStep);
            EXPECT_TRUE(fenn48_testing::SameFrame(canvas, atRest)) << "gun " << gun << " after " << turns << " turns";
        }
    }
}

}  // namespace

namespace {

// The gun arc's dots at the edges of 50..550 and of a dot's ten degrees.
TEST_F(Fenn48WidgetTest, GunArcDotsAtTheirEdges) {
    // Offsets from the arc's centre to a dot's corner, as DotLit takes them.
    struct Dot {
        int dx, dy;
    };
    constexpr Dot kDot1{-87, 50};
    constexpr Dot kDot49{87, 50};
    constexpr Dot kDot50{82, 57};
    struct Case {
        std::uint32_t temperature;
        Dot dot;
        bool lit;
    };
    // Dot n lights from 50 + 10 * n degrees: dot 1 at 60, dot 49 at 540, dot 50 at 550. Dot 0 is
    // the exception, lit below 50 as well.
    const Case cases[] = {
        {49, {-82, 57}, true},  {50, {-82, 57}, true},                         // dot 0 at and below the arc's foot
        {59, kDot1, false},     {60, kDot1, true},     {61, kDot1, true},      // a dot's ten degrees
        {539, kDot49, false},   {540, kDot49, true},                            //
        {549, kDot50, false},   {550, kDot50, true},   {551, kDot50, true},    // the arc's top
    };
    for (const Case& c : cases) {
        canvas.clear(kPanelFill);
        g_Fenn48ScreenState = ScreenState{};
        ForgetDrawnMarks();
        g_Fenn48Readings.gunActual[0] = c.temperature;
        Fenn48DrawGunArc(0);
        EXPECT_EQ(DotLit(c.dot.dx, c.dot.dy), c.lit) << c.temperature << " at (" << c.dot.dx << ", " << c.dot.dy << ")";
    }
}

// The iron's temperature is drawn while "%3dC" keeps to four characters.
TEST_F(Fenn48WidgetTest, IronTemperatureDrawnUpToFourCharacters) {
    struct Case {
        std::int32_t temperature;
        bool drawn;
    };
    // The minus sign takes a place too: 999C and -99C have four characters, 1000C and -100C five.
    const Case cases[] = {{998, true}, {999, true}, {1000, false}, {-98, true}, {-99, true}, {-100, false}};
    for (const Case& c : cases) {
        canvas.clear(kPanelFill);
        g_Fenn48ScreenState = ScreenState{};
        ForgetDrawnMarks();
        g_Fenn48Readings.ironActual[0] = c.temperature;
        g_Fenn48Readings.tempState[0] = 2;  // white, apart from the red ring
        Fenn48DrawIronRing(0);
        // The area holds four characters of 32 pixels each; any white pixel in it means that the
        // text was drawn.
        EXPECT_EQ(Count(102, 128, 4 * 32, 36, IsWhite) > 0, c.drawn) << c.temperature;
    }
}

}  // namespace
