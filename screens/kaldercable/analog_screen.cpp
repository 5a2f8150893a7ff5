/*
 * Shows random test readings on a round dial: on entry it computes the angle tables and draws the
 * fixed layout, then each pass draws new values, takes one key and presents the panel. A current
 * becomes an AnalogAngle, which PointOf turns into pixels through the tables, so they must be
 * computed before ticks or needles are drawn. The last needle's current stays in
 * CableState().analogNeedle; the next pass paints that needle over in the face colour and repairs
 * the marks it may have cut.
 */
#include "screens/kaldercable/analog_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gfx/aa_lines_565.h"
#include "gfx/alpha_565.h"
#include "gfx/circles_565.h"
#include "gfx/digit_fonts_565.h"
#include "gfx/generated_assets.h"
#include "gfx/text_565.h"
#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "lcd/tick_flags.h"
#include "screens/common/key_codes.h"
#include "screens/common/screen_pass.h"
#include "screens/common/screen_random.h"
#include "screens/common/text_use.h"
#include "screens/kaldercable/analog_angle.h"
#include "screens/kaldercable/cable_marks.h"
#include "screens/kaldercable/cable_state.h"
#include "screens/kaldercable/coordinate_tables.h"

namespace {

constexpr std::uint16_t kCentre = 120;
constexpr std::uint16_t kBlack = 0x0000;
constexpr std::uint16_t kWhite = 0xFFFF;
constexpr std::uint16_t kFace = 0x0861;
constexpr std::uint16_t kReadoutBox = 0x1801;
constexpr std::uint16_t kBezel = 0x8C71;

struct Place {
    std::uint16_t x;
    std::uint16_t y;
};

// Top left corners of the label cells, in the order of kLabels: label n marks n x 1000 mA.
constexpr Place kLabelPlaces[5] = {{32, 163}, {30, 67}, {108, 15}, {190, 67}, {188, 163}};
constexpr const char* kLabels[5] = {"0", "1", "2", "3", "4"};

// Font 5 of the 565 family draws each label in a 12 x 24 cell.
constexpr int kLabelWidth = 12;
constexpr int kLabelHeight = 24;
// How far an erase reaches past its ideal shape: the two-pixel line lies within a pixel of its
// course, the dot's spans within a pixel of its radius; one more pixel keeps the test on the
// safe side, where a label redrawn for nothing costs only its redraw.
constexpr double kLineReach = 2.0;
constexpr std::uint16_t kDotRadius = 3;
constexpr double kDotReach = kDotRadius + 2.0;
// Points taken along the needle per pixel of its length.
constexpr int kStepsPerPixel = 4;

// A point of a 1-degree table in the quarter the signs name.
Place PointOf(const std::uint8_t (&table)[kAngleTablePoints][2], const AnalogAngle& angle) {
    // The index must lie in 0..90. The tables hold distances from the hub, so one quarter serves
    // all four through the signs.
    const std::uint8_t* xy = table[angle.index];
    return {static_cast<std::uint16_t>(kCentre + angle.xSign * xy[0]),
            static_cast<std::uint16_t>(kCentre + angle.ySign * xy[1])};
}

// Negative degrees lie below the horizontal: -24 becomes index 24 with ySign 1, while 24 becomes
// index 24 with ySign -1.
AnalogAngle AngleAt(std::int32_t degreesAbove, std::int32_t xSign) {
    return {std::abs(degreesAbove), xSign, degreesAbove >= 0 ? -1 : 1};
}

// Two pictures make the whole ring: the last argument, 0 to 3, turns each into its four corners.
void DrawBezel() {
    GfxAlphaIcon565(16, 0, g_KalderCableBezelQuarter, kBezel, kBlack, 0);
    GfxAlphaIcon565(16, 180, g_KalderCableBezelQuarter, kBezel, kBlack, 1);
    GfxAlphaIcon565(120, 0, g_KalderCableBezelQuarter, kBezel, kBlack, 2);
    GfxAlphaIcon565(120, 180, g_KalderCableBezelQuarter, kBezel, kBlack, 3);
    GfxAlphaIcon565(0, 60, g_KalderCableBezelSide, kBezel, kBlack, 0);
    GfxAlphaIcon565(0, 120, g_KalderCableBezelSide, kBezel, kBlack, 1);
    GfxAlphaIcon565(216, 60, g_KalderCableBezelSide, kBezel, kBlack, 2);
    GfxAlphaIcon565(216, 120, g_KalderCableBezelSide, kBezel, kBlack, 3);
}

// The face's left edge on row 5 + i: 116 on the top row, narrowing to 6 at the middle.
std::uint16_t FaceEdge(int i) {
    const double t = (115.0 - i) / 115.0;
    const double edge = kCentre - std::floor(114.0 * std::sqrt(1.0 - t * t));
    return static_cast<std::uint16_t>(std::min(edge, 116.0));
}

// Fills from the top and the bottom towards the middle; the last pass draws rows 119 and 120, so
// the halves meet without a gap.
void DrawFace() {
    for (int i = 0; i < 115; ++i) {
        const std::uint16_t left = FaceEdge(i);
        const auto width = static_cast<std::uint16_t>(240 - 2 * left);
        LcdHLine565(left, static_cast<std::uint16_t>(5 + i), width, kFace);
        LcdHLine565(left, static_cast<std::uint16_t>(234 - i), width, kFace);
    }
}

void DrawTicks() {
    for (int side = -1; side <= 1; side += 2) {
        for (int degrees = -24; degrees <= 84; degrees += 6) {
            // Multiples of 30 are left to the loop below. Six degrees are 100 mA on this dial,
            // thirty are 500 mA.
            if (degrees == 0 || degrees % 30 == 0) continue;
            const AnalogAngle angle = AngleAt(degrees, side);
            const Place outer = PointOf(g_BBPos1, angle);
            const Place inner = PointOf(g_BBPos2, angle);
            GfxAaRadialLine565(outer.x, outer.y, inner.x, inner.y, kCentre, kCentre, kWhite);
        }
        // As short as the minor ones: longer, they would reach into the labels and under
        // the needle, whose erase would cut them.
        for (int degrees = -30; degrees <= 90; degrees += 30) {
            const AnalogAngle angle = AngleAt(degrees, side);
            const Place outer = PointOf(g_BBPos1, angle);
            const Place inner = PointOf(g_BBPos2, angle);
            // Degree -30 on the right is the full-scale end, 4000 mA, the one tick in red.
            GfxAaWideLine565(outer.x, outer.y, inner.x, inner.y, degrees == -30 && side > 0 ? 0xF800 : kWhite);
        }
    }
}

void DrawLabel(std::size_t label) {
    UseText(5, 16, kWhite, kFace);
    GfxText565(kLabelPlaces[label].x, kLabelPlaces[label].y, kLabels[label]);
}

// Short lines under the readout whose colour brightens line by line.
void DrawShadedStrip() {
    for (std::uint16_t i = 0; i < 8; ++i) {
        // The level runs from 4 to 25. Green has six bits, so shifting by 6 instead of 5 doubles
        // it and keeps the colour grey: level 4 gives 0x2104.
        const auto level = static_cast<std::uint16_t>(4 + 3 * i);
        LcdHLine565(static_cast<std::uint16_t>(80 - 2 * i), static_cast<std::uint16_t>(216 + i),
                    static_cast<std::uint16_t>(80 + 4 * i), static_cast<std::uint16_t>(level << 11 | level << 6 | level));
    }
}

// The unit and the DC mark about the hub, each with its bar: a needle's erase runs over them.
void DrawHubMarks() {
    GfxAlphaIcon565(108, 108, g_KalderCableUnitAmp, kWhite, kFace, 0);
    LcdFill565(110, 126, 20, 2, kWhite);
    GfxAlphaIcon565(108, 140, g_KalderCableDcMark, kWhite, kFace, 0);
    LcdFill565(110, 152, 20, 2, kWhite);
}

// Draws from back to front: the black ground, the ring and face, then what stands on the face. The
// needle is left to the first tick.
void KalderCableAnalogLayout() {
    LcdFill565(0, 0, 240, 320, kBlack);
    DrawBezel();
    DrawFace();
    DrawTicks();
    for (std::size_t label = 0; label < 5; ++label) DrawLabel(label);
    DrawHubMarks();
    DrawShadedStrip();
    LcdFill565(66, 180, 110, 36, kReadoutBox);
    DrawKalderCableBottomKeys(296, kBlack);
    DrawKalderCableSpeaker(222, 3, kBlack, 0x8420);
}

// The needle runs from radius 12 to radius 108 with its dot at radius 88. An erase uses the plain
// wide line, since the blended edge pixels of an anti-aliased one would leave traces of the old
// needle.
void DrawNeedle(std::uint16_t milliAmps, std::uint16_t colour, std::uint16_t dot, bool erase) {
    const AnalogAngle angle = KalderCableAnalogAngle(milliAmps);
    const Place hub = PointOf(g_BBPos4, angle);
    const Place tip = PointOf(g_BBPos3, angle);
    const Place at = PointOf(g_BBPos5, angle);
    if (erase) {
        GfxWideLine565(hub.x, hub.y, tip.x, tip.y, colour);
    } else {
        GfxAaLine565(hub.x, hub.y, tip.x, tip.y, colour);
    }
    GfxFillCircle565(at.x, at.y, kDotRadius, dot);
}

// Zero inside the cell, otherwise the distance to its nearest edge or corner. Label 0 covers x
// 32..43 and y 163..186, so the point (47, 160) is 4 and 3 pixels off, which gives 5.
double DistanceToLabel(double x, double y, std::size_t label) {
    const Place cell = kLabelPlaces[label];
    const double dx = std::max({cell.x - x, 0.0, x - (cell.x + kLabelWidth - 1)});
    const double dy = std::max({cell.y - y, 0.0, y - (cell.y + kLabelHeight - 1)});
    return std::hypot(dx, dy);
}

bool LineNearsLabel(Place from, Place to, std::size_t label) {
    const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    // Four samples per pixel of the longer axis keep neighbouring samples under half a pixel
    // apart. At least one step avoids dividing by zero when both ends coincide.
    const int steps = std::max(1, kStepsPerPixel * length);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        if (DistanceToLabel(from.x + t * (to.x - from.x), from.y + t * (to.y - from.y), label) <= kLineReach) {
            return true;
        }
    }
    return false;
}

void KalderCableAnalogTick() {
    const auto volts = static_cast<std::uint16_t>(3000 + ScreenRandom().next() / 10);
    g_ClipTestVoltage = volts;
    char text[16];
    std::snprintf(text, sizeof text, "%4.3fV", volts / 1000.0);
    KalderCableBigText(34, 256, kWhite, text);
    const auto current = static_cast<std::uint16_t>(ScreenRandom().next() / 10);
    g_ClipTestCurrent = current;
    std::snprintf(text, sizeof text, "%4.3fA", current / 1000.0);
    Gfx20x29Digits565(68, 183, text, 0x07E0, kReadoutBox);
    // The readout keeps the full current; just the needle is held at full scale.
    KalderCableAnalogNeedle(std::min<std::uint16_t>(current, kAnalogFullScaleMilliAmps));
    if (TakeTick(g_SecondTick)) DrawKalderCableClock(4, 3);
}

}  // namespace

// Takes the signed value kept in analogNeedle and clamps it before narrowing, so a negative one
// counts as 0 mA. Labels are tried in order and the first one near the line or the dot is
// returned.
std::int32_t KalderCableAnalogLabelUnder(std::int32_t milliAmps) {
    const AnalogAngle angle = KalderCableAnalogAngle(static_cast<std::uint16_t>(std::clamp(milliAmps, 0, 0xFFFF)));
    const Place hub = PointOf(g_BBPos4, angle);
    const Place tip = PointOf(g_BBPos3, angle);
    const Place dot = PointOf(g_BBPos5, angle);
    for (std::size_t label = 0; label < 5; ++label) {
        if (LineNearsLabel(hub, tip, label) || DistanceToLabel(dot.x, dot.y, label) <= kDotReach) {
            return static_cast<std::int32_t>(label);
        }
    }
    return -1;
}

// The order matters: the erase cuts into the label and hub marks, so they are repaired after it,
// and the new needle comes last to lie on top of them. With analogNeedle at -1 there is nothing to
// erase.
void KalderCableAnalogNeedle(std::uint16_t milliAmps) {
    KalderCableState& state = CableState();
    if (state.analogNeedle >= 0) {
        DrawNeedle(static_cast<std::uint16_t>(state.analogNeedle), kFace, kFace, true);
        if (const std::int32_t label = KalderCableAnalogLabelUnder(state.analogNeedle); label >= 0) {
            DrawLabel(static_cast<std::size_t>(label));
        }
        DrawHubMarks();
    }
    DrawNeedle(milliAmps, 0xF800, 0xC104, false);
    state.analogNeedle = milliAmps;
}

std::int32_t KalderCableAnalogScreen() {
    // Must come before the layout, whose ticks read the tables. The result can be ignored because
    // the tables are filled even when the file is not written.
    KalderCableWriteAngleTable();
    KalderCableAnalogLayout();
    ClearKeyQueue();
    for (;;) {
        KalderCableAnalogTick();
        g_Tick200ms = 0;
        // One key is taken each pass, and keys other than a held F1 are dropped.
        if (PopKey() == KEY_F1_HOLD) return 0;
        PresentLcdKalderCable();
        if (ScreenMustLeave(g_LcdPortKalderCable)) return 0;
    }
}
