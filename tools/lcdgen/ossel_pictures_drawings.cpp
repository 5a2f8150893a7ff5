/*
 * Describes a picture as a test that says whether a point is inked, and hands it to Alpha, which
 * supersamples the test into alpha pixels. Shapes are joined with "or", and an outline is an outer
 * rectangle minus an inner one. The two gauge faces go through GaugeFace and TickOf, which read
 * the needle table, so a change to that table moves the ticks too. The Config title's picture
 * bypasses Alpha and writes its RGB565 bytes itself. The functions here keep no state between
 * calls.
 */
#include <cmath>
#include <numbers>

#include "screens/common/charger_gauge_shape.h"
#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The Ossel program's larger pictures: the menu's tile icons, the Shorter and Welder pictures,
// the charger gauges' faces and hub, and the Config title's colour picture.

namespace {

constexpr int kTile = 32;

// `left` and `top` place the outline's origin, not its ink, which starts 2.5 to the right:
// InsideBolt(10, 7, ...) inks x 12.5 to 22.5 and y 7 to 25.
bool InsideBolt(double left, double top, double x, double y) {
    std::vector<Point> bolt{{7, 0}, {12, 0}, {8.5, 7}, {12.5, 7}, {4, 18}, {6.5, 10}, {2.5, 10}};
    for (Point& p : bolt) p = {left + p.x, top + p.y};
    return InsidePolygon(bolt, x, y);
}

// Samples the curve at 41 points for InsideStroke. The amplitude is subtracted because y points
// down, so the first half cycle rises: Sine(3, 29, 29, 1.5, 2) has its first crest at i = 5, at
// (6.25, 27.5).
std::vector<Point> Sine(double left, double right, double mid, double amplitude, double cycles) {
    std::vector<Point> points;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        points.push_back({left + (right - left) * t, mid - amplitude * std::sin(2 * std::numbers::pi * cycles * t)});
    }
    return points;
}

// The charger gauges' faces, 156 x 50 at (323, the gauge's top). Each tick stands on the line
// of its position's needle in the screens' needle table, just beyond its tip, so the needle
// ends on it and its erase never touches it. The scale line is the circle of the tips, about
// the table's pivot, (400.5, 141.5) on the panel, just beyond the longest tip.
constexpr double kFaceX = 323;
// The panel's pivot less the face's left edge: 400.5 - 323 = 77.5.
constexpr double kPivotX = 77.5;
constexpr double kPivotY = 111.5;
// The pivot lies below the 50-row face, so just the top of this circle shows, its highest point at
// y = 111.5 - 88.6 = 22.9.
constexpr double kScaleRadius = 88.6;
// Strokes have round ends, so a long tick of half width 0.8 really begins 1.0 beyond the tip. A
// wider tick needs a larger gap to stay clear of the needle.
constexpr double kTickGap = 1.8;
constexpr double kMajorTick = 7.5;
constexpr double kMinorTick = 3.5;
constexpr int kLastPosition = 80;

// From `gap` to `gap + length` beyond the tip of the needle at `position`, in face pixels.
std::vector<Point> TickOf(ChargerGauge gauge, std::uint16_t position, double gap, double length) {
    const ChargerNeedleShape needle = ChargerNeedleShapeOf(gauge, position);
    const double top = ChargerGaugePlaceOf(gauge).top;
    // The middle needle's two columns centre on the right edge of the first.
    const double centre = needle.kind == ChargerNeedleKind::kColumns ? 1.0 : 0.5;
    // The table holds whole panel pixels. Subtracting the face's origin and adding a half gives
    // the pixel's centre in face coordinates.
    const Point tip{needle.tipX - kFaceX + centre, needle.tipY - top + 0.5};
    const Point foot{needle.footX - kFaceX + centre, needle.footY - top + 0.5};
    // Tip and foot must differ, or the divisions below have a zero span.
    const double span = std::hypot(tip.x - foot.x, tip.y - foot.y);
    const double ux = (tip.x - foot.x) / span;
    const double uy = (tip.y - foot.y) / span;
    // The unit vector points from foot to tip, so the tick carries the needle's line outwards. For
    // an upright needle it is (0, -1), and a long tick runs from 1.8 to 9.3 above the tip.
    return {{tip.x + gap * ux, tip.y + gap * uy}, {tip.x + (gap + length) * ux, tip.y + (gap + length) * uy}};
}

// The scale with a long tick at each of its `majorTicks` steps and three short ones between,
// and the unit's letter in the top left corner.
std::vector<std::uint8_t> GaugeFace(ChargerGauge gauge, int majorTicks, const std::vector<std::vector<Point>>& letter) {
    // From 45 to 135 degrees the arc spans x 14.8 to 140.2 and ends at y 48.9, which just fits the
    // 156 x 50 face.
    const auto arc = Arc(kPivotX, kPivotY, kScaleRadius, 45, 135, 48);
    // Counts intervals, and the loop includes both ends: 4 major steps give 16 intervals and 17
    // ticks, 5 long and 12 short.
    const int ticks = 4 * majorTicks;
    std::vector<std::vector<Point>> longTicks;
    std::vector<std::vector<Point>> shortTicks;
    for (int k = 0; k <= ticks; ++k) {
        // Integer division, exact for the counts used here: 4 major steps put a tick every 5
        // positions, 2 put one every 10. A count that does not divide 80 would space the ticks
        // unevenly.
        const auto position = static_cast<std::uint16_t>(kLastPosition * k / ticks);
        if (k % 4 == 0) {
            longTicks.push_back(TickOf(gauge, position, kTickGap, kMajorTick));
        } else {
            shortTicks.push_back(TickOf(gauge, position, kTickGap, kMinorTick));
        }
    }
    return Alpha(156, 50, [&](double x, double y) {
        if (InsideStroke(arc, 0.6, x, y)) return true;
        for (const auto& stroke : letter) {
            if (InsideStroke(stroke, 0.9, x, y)) return true;
        }
        for (const auto& tick : longTicks) {
            if (InsideStroke(tick, 0.8, x, y)) return true;
        }
        for (const auto& tick : shortTicks) {
            if (InsideStroke(tick, 0.55, x, y)) return true;
        }
        return false;
    });
}

}  // namespace

std::vector<std::uint8_t> DrawOsselComplexIcon() {
    // Built once outside the test, which runs for every sample. The needle from (16, 24) to (23,
    // 13) is about 13 long, so it ends on this arc.
    const auto dial = Arc(16, 24, 13, 20, 160, 32);
    return Alpha(kTile, kTile, [&](double x, double y) {
        return InsideStroke(dial, 1.5, x, y) || InsideStroke({{16, 24}, {23, 13}}, 1.3, x, y) ||
               InsideRing(16, 24, 0, 2.8, x, y) || InsideStroke(Sine(3, 29, 29, 1.5, 2), 0.9, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselDigitsIcon() {
    return Alpha(kTile, kTile, [](double x, double y) {
        // A seven-segment 8 in an 11 x 20 box, with u and v measured from its corner. The
        // horizontal bars keep to u 2 to 9 and the uprights leave out the bars' rows, so the
        // corners stay blank and the segments read as separate.
        const auto eight = [&](double left) {
            const double u = x - left, v = y - 6;
            if (u < 0 || u >= 11 || v < 0 || v >= 20) return false;
            return (u >= 2 && u < 9 && (v < 2 || std::fabs(v - 10) < 1 || v >= 18)) ||
                   ((u < 2 || u >= 9) && ((v >= 2 && v < 9) || (v >= 11 && v < 18)));
        };
        return eight(3) || eight(18) || InsideRing(15.5, 25, 0, 1.5, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselWattMeterIcon() {
    return Alpha(kTile, kTile, [](double x, double y) {
        const bool meter = InsideRoundedRect(2, 4, 30, 28, 3, x, y) && !InsideRoundedRect(4.5, 6.5, 27.5, 25.5, 1.5, x, y);
        return meter || InsideBolt(10, 7, x, y) || InsideStroke({{20, 20}, {25, 20}}, 1, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselShorterIcon() {
    return Alpha(kTile, kTile, [](double x, double y) {
        return InsideStroke({{2, 16}, {10, 16}, {14, 6}, {18, 26}, {22, 16}, {30, 16}}, 1.5, x, y) ||
               InsideRing(4, 16, 0, 2.5, x, y) || InsideRing(28, 16, 0, 2.5, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselWelderIcon() {
    return Alpha(kTile, kTile, [](double x, double y) {
        const bool cell = InsideRoundedRect(3, 18, 29, 29, 2, x, y) && !InsideRoundedRect(5, 20, 27, 27, 1, x, y);
        const bool tips = InsideStroke({{10, 2}, {12, 16}}, 1.4, x, y) || InsideStroke({{22, 2}, {20, 16}}, 1.4, x, y);
        const bool sparks = InsideStroke({{16, 10}, {16, 14}}, 0.8, x, y) || InsideStroke({{13, 12}, {19, 12}}, 0.8, x, y);
        return cell || tips || sparks;
    });
}

std::vector<std::uint8_t> DrawOsselWaveIcon() {
    return Alpha(kTile, kTile, [](double x, double y) {
        const bool frame = InsideRoundedRect(2, 3, 30, 29, 2, x, y) && !InsideRoundedRect(4, 5, 28, 27, 1, x, y);
        // The curve swings between y 9 and 23, inside the frame's opening of 5 to 27 even with the
        // stroke's 1.2 added.
        return frame || InsideStroke(Sine(5, 27, 16, 7, 1.5), 1.2, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselBatteryIcon() {
    return Alpha(kTile, kTile, [](double x, double y) {
        const bool body = InsideRoundedRect(8, 6, 24, 30, 2, x, y) && !InsideRoundedRect(10.5, 8.5, 21.5, 27.5, 1, x, y);
        const bool level = InsideRoundedRect(12.5, 18, 19.5, 25.5, 0.5, x, y);
        return body || level || InsideRoundedRect(13, 2, 19, 6, 1, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselQcIcon() {
    return Alpha(kTile, kTile, [](double x, double y) {
        const bool plug = InsideRoundedRect(4, 10, 28, 22, 1.5, x, y) && !InsideRoundedRect(6, 12, 26, 20, 1, x, y);
        return plug || InsideRoundedRect(9, 14.5, 23, 17.5, 0.5, x, y) || InsideBolt(11, 23, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselPdIcon() {
    return Alpha(kTile, kTile, [](double x, double y) {
        // A radius of 6 is half the plug's height of 12, which makes the ends full half circles;
        // that and the rounder opening tell this icon from the QC one.
        const bool plug = InsideRoundedRect(4, 10, 28, 22, 6, x, y) && !InsideRoundedRect(6, 12, 26, 20, 4, x, y);
        return plug || InsideRoundedRect(10, 15, 22, 17, 1, x, y) || InsideBolt(11, 23, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselConfigIcon() {
    return Alpha(kTile, kTile, [](double x, double y) {
        const double dx = x - 16, dy = y - 16;
        const double angle = std::atan2(dy, dx);
        // cos(8 * angle) is positive in eight sectors of 22.5 degrees, which become teeth of
        // radius 14.5 between gaps of radius 12. At 0 degrees it is 1, a tooth; at 22.5 degrees it
        // is -1, a gap.
        const double outer = 12 + 2.5 * (std::cos(8 * angle) > 0 ? 1 : 0);
        const double r = std::hypot(dx, dy);
        return r <= outer && r >= 5;
    });
}

// Two wires meeting in a spark: a short circuit.
std::vector<std::uint8_t> DrawOsselShortPicture() {
    return Alpha(80, 32, [](double x, double y) {
        const bool wires = InsideStroke({{2, 16}, {30, 16}}, 2, x, y) || InsideStroke({{50, 16}, {78, 16}}, 2, x, y);
        const std::vector<Point> spark{{40, 2}, {35, 14}, {41, 14}, {36, 30}, {46, 12}, {40, 12}, {45, 2}};
        return wires || InsidePolygon(spark, x, y);
    });
}

// Two electrodes over a cell, with sparks where they touch it.
std::vector<std::uint8_t> DrawOsselWelderPicture() {
    return Alpha(64, 52, [](double x, double y) {
        const bool cell = InsideRoundedRect(6, 34, 58, 50, 3, x, y) && !InsideRoundedRect(9, 37, 55, 47, 1.5, x, y);
        const bool left = InsideRoundedRect(16, 2, 22, 28, 1, x, y);
        const bool right = InsideRoundedRect(42, 2, 48, 28, 1, x, y);
        // Electrodes and sparks mirror about x = 32, so moving one side means moving the other: 12
        // pairs with 52, 26 with 38.
        const bool sparks = InsideStroke({{12, 26}, {16, 31}}, 1, x, y) || InsideStroke({{26, 26}, {22, 31}}, 1, x, y) ||
                            InsideStroke({{38, 26}, {42, 31}}, 1, x, y) || InsideStroke({{52, 26}, {48, 31}}, 1, x, y);
        return cell || left || right || sparks;
    });
}

std::vector<std::uint8_t> DrawOsselCurrentGaugeFace() {
    return GaugeFace(ChargerGauge::kCurrent, 4, {{{4, 12}, {8, 2}, {12, 12}}, {{5.6, 8}, {10.4, 8}}});
}

std::vector<std::uint8_t> DrawOsselVoltageGaugeFace() { return GaugeFace(ChargerGauge::kVoltage, 2, {{{4, 2}, {8, 12}, {12, 2}}}); }

std::vector<std::uint8_t> DrawOsselGaugeHub() {
    // The disc would reach y = 14.5; the second condition cuts its bottom flat at 14.
    return Alpha(16, 15, [](double x, double y) { return InsideRing(8, 8, 0, 6.5, x, y) && y < 14; });
}

// Four coloured squares: the settings.
std::vector<std::uint8_t> DrawOsselConfigColours() {
    constexpr std::uint16_t kQuarters[4] = {0xF800, 0x07E0, 0x001F, 0xFFE0};
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool gap = x == 11 || x == 12 || y == 11 || y == 12;
            // The quarters run top left, top right, bottom left, bottom right: x = 20, y = 5 gives
            // index 0 * 2 + 1, green. The white gap takes columns and rows 11 and 12, one from
            // each neighbouring quarter.
            const std::uint16_t c = gap ? 0xFFFF : kQuarters[(y / 12) * 2 + x / 12];
            bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(c >> 8));
        }
    }
    return bytes;
}
