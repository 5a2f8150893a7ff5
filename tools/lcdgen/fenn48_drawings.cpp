#include <cmath>
#include <numbers>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The four-channel station's pictures: the gun arc's frame and feet, the fan, the set-box
// thermometer, the lock, the corner marks, the iron handle, the iron and gun pictures and
// the preset bar's mark.

namespace {

// Angle in degrees counter-clockwise from the right, y pointing down.
double AngleOf(double cx, double cy, double x, double y) {
    const double a = std::atan2(cy - y, x - cx) * 180 / std::numbers::pi;
    return a < 0 ? a + 360 : a;
}

}  // namespace

// The left half of the frame around the gun arc: a band from the lower left over to the top,
// with a tick every 22.5 degrees; drawn mirrored for the right half.
std::vector<std::uint8_t> DrawFenn48GunFrame() {
    constexpr double cx = 111.5;
    constexpr double cy = 111.5;
    return Alpha(112, 112, [](double x, double y) {
        const double a = AngleOf(cx, cy, x, y);
        if (a < 90 || a > 212) return false;
        if (InsideRing(cx, cy, 108, 110.5, x, y)) return true;
        const double tick = std::fmod(a - 90, 22.5);
        return (tick < 1.2 || tick > 21.3) && InsideRing(cx, cy, 104, 108, x, y);
    });
}

// A foot under one end of the arc.
std::vector<std::uint8_t> DrawFenn48GunBase() {
    return Alpha(24, 40, [](double x, double y) {
        const std::vector<Point> foot{{4, 0}, {14, 0}, {22, 34}, {22, 39}, {2, 39}, {2, 34}};
        return InsidePolygon(foot, x, y) && !InsideRoundedRect(8, 8, 14, 30, 2, x, y);
    });
}

// Three curved blades round a hub; uneven enough that each orientation reads as a turn.
std::vector<std::uint8_t> DrawFenn48Fan() {
    return Alpha(64, 64, [](double x, double y) {
        if (InsideRing(32, 32, 0, 6, x, y)) return true;
        if (InsideRing(32, 32, 29, 31, x, y)) return true;
        const double r = std::hypot(x - 32, y - 32);
        if (r < 8 || r > 27) return false;
        const double a = AngleOf(32, 32, x, y) - r * 1.6;  // blades sweep back as they widen
        const double blade = std::fmod(a + 720, 120);
        return blade < 38;
    });
}

// A thermometer for the gun set boxes.
std::vector<std::uint8_t> DrawFenn48SetMark() {
    return Alpha(32, 32, [](double x, double y) {
        const bool tube = InsideRoundedRect(12, 2, 20, 22, 4, x, y) && !InsideRoundedRect(14.5, 4.5, 17.5, 20, 1.5, x, y);
        const bool bulb = InsideRing(16, 25, 0, 6, x, y);
        const bool marks = InsideStroke({{22, 7}, {27, 7}}, 1, x, y) || InsideStroke({{22, 12}, {27, 12}}, 1, x, y) ||
                           InsideStroke({{22, 17}, {27, 17}}, 1, x, y);
        return tube || bulb || marks || InsideRoundedRect(15, 12, 17, 22, 0.5, x, y);
    });
}

std::vector<std::uint8_t> DrawFenn48Lock() {
    const auto shackle = Arc(12, 12, 7, 0, 180, 20);
    return Alpha(24, 30, [&](double x, double y) {
        const bool body = InsideRoundedRect(2, 13, 22, 29, 2.5, x, y) && !InsideRing(12, 20, 0, 2.2, x, y) &&
                          !InsideRoundedRect(11, 20, 13, 25, 0.3, x, y);
        return body || InsideStroke(shackle, 1.6, x, y) || InsideStroke({{5, 12}, {5, 14}}, 1.6, x, y) ||
               InsideStroke({{19, 12}, {19, 14}}, 1.6, x, y);
    });
}

// The top-left corner of a frame; drawn mirrored and upside down for the other corners.
std::vector<std::uint8_t> DrawFenn48CornerMark() {
    return Alpha(40, 38, [](double x, double y) {
        return InsideStroke({{2, 16}, {2, 2}, {16, 2}}, 1.5, x, y);
    });
}

// A soldering-iron handle lying across the top of its box, tip to the left, leaving the
// lower right for the handle names.
std::vector<std::uint8_t> DrawFenn48IronHandle() {
    return Alpha(72, 70, [](double x, double y) {
        const bool grip = InsideRoundedRect(26, 8, 62, 22, 6, x, y) && !InsideRoundedRect(30, 13, 58, 17, 1, x, y);
        const bool collar = InsideRoundedRect(18, 10, 27, 20, 1.5, x, y);
        const std::vector<Point> tip{{18, 12.5}, {18, 17.5}, {4, 15.5}, {4, 14.5}};
        const bool cord = InsideStroke({{62, 15}, {67, 15}, {69, 22}, {69, 30}}, 1.2, x, y);
        return grip || collar || InsidePolygon(tip, x, y) || cord;
    });
}

// An iron resting in its stand (picture 0) and the same with a cross over it (picture 3).
std::vector<std::uint8_t> DrawFenn48IronIdle() {
    return Alpha(64, 62, [](double x, double y) {
        const bool spring = InsideRoundedRect(16, 36, 48, 58, 4, x, y) && !InsideRoundedRect(19, 39, 45, 55, 2, x, y);
        const bool iron = InsideStroke({{50, 6}, {22, 40}}, 4.5, x, y) || InsideStroke({{22, 40}, {14, 50}}, 1.5, x, y);
        const bool base = InsideRoundedRect(8, 56, 56, 61, 2, x, y);
        return spring || iron || base;
    });
}

std::vector<std::uint8_t> DrawFenn48IronCrossed() {
    return Alpha(64, 62, [](double x, double y) {
        const bool iron = InsideStroke({{50, 6}, {22, 40}}, 4.5, x, y) || InsideStroke({{22, 40}, {14, 50}}, 1.5, x, y);
        const bool cross = InsideStroke({{10, 10}, {54, 54}}, 3, x, y) || InsideStroke({{54, 10}, {10, 54}}, 3, x, y);
        return iron || cross;
    });
}

// A hot-air handpiece, nozzle down, with its air lines.
std::vector<std::uint8_t> DrawFenn48Gun() {
    return Alpha(56, 70, [](double x, double y) {
        const bool body = InsideRoundedRect(18, 4, 38, 44, 7, x, y) && !InsideRoundedRect(22, 10, 34, 38, 3, x, y);
        const bool grip = InsideRoundedRect(24, 14, 32, 34, 1, x, y);
        const std::vector<Point> nozzle{{21, 44}, {35, 44}, {31, 58}, {25, 58}};
        const bool air = InsideStroke({{24, 61}, {22, 68}}, 1, x, y) || InsideStroke({{28, 61}, {28, 68}}, 1, x, y) ||
                         InsideStroke({{32, 61}, {34, 68}}, 1, x, y);
        return body || grip || InsidePolygon(nozzle, x, y) || air;
    });
}

// Four slots in a row: the preset bar's channel mark.
std::vector<std::uint8_t> DrawFenn48PresetMark() {
    return Alpha(24, 24, [](double x, double y) {
        for (int i = 0; i < 4; ++i) {
            const double top = 2 + 5.5 * i;
            if (InsideRoundedRect(3, top, 21, top + 3.5, 1, x, y)) return true;
        }
        return false;
    });
}
