#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The soldering station's pictures: the setup's icons, the dial frame, the slider and PWM
// markers, the iron pictures, the placeholders and the temperature scale.

// A gear: the User Setup's title icon.
std::vector<std::uint8_t> DrawStation826SetupIcon() {
    return Alpha(16, 16, [](double x, double y) {
        const double r = std::hypot(x - 8, y - 8);
        const double a = std::atan2(y - 8, x - 8);
        const bool tooth = std::fmod(a + 2 * std::numbers::pi + 0.2, std::numbers::pi / 4) < 0.4;
        return r >= 2.5 && (r <= 5.5 || (tooth && r <= 7.5));
    });
}

// A hooked arrow back to the left.
std::vector<std::uint8_t> DrawStation826ReturnIcon() {
    const auto hook = Arc(9, 8, 4.5, 90, -90, 12);
    return Alpha(16, 16, [&](double x, double y) {
        const std::vector<Point> head{{1, 3.5}, {6, 0}, {6, 7}};
        return InsideStroke(hook, 1.2, x, y) || InsideStroke({{5, 3.5}, {9, 3.5}}, 1.2, x, y) ||
               InsideStroke({{9, 12.5}, {3, 12.5}}, 1.2, x, y) || InsidePolygon(head, x, y);
    });
}

// Pointing right; turned for the other directions.
std::vector<std::uint8_t> DrawStation826Arrow() {
    return Alpha(16, 16, [](double x, double y) {
        const std::vector<Point> head{{7, 2}, {15, 8}, {7, 14}};
        return InsidePolygon(head, x, y) || InsideRoundedRect(1, 6, 8, 10, 0.5, x, y);
    });
}

// A speaker with two sound waves.
std::vector<std::uint8_t> DrawStation826Speaker() {
    const auto inner = Arc(7, 8, 3.5, -50, 50, 10);
    const auto outer = Arc(7, 8, 6.5, -55, 55, 14);
    return Alpha(16, 16, [&](double x, double y) {
        const std::vector<Point> cone{{1, 5.5}, {4, 5.5}, {8, 2}, {8, 14}, {4, 10.5}, {1, 10.5}};
        return InsidePolygon(cone, x, y) || InsideStroke(inner, 0.9, x, y) || InsideStroke(outer, 0.9, x, y);
    });
}

// The top-left quarter of a dial's frame: a ring with a tick every 15 degrees.
std::vector<std::uint8_t> DrawStation826FrameQuarter() {
    return Alpha(34, 34, [](double x, double y) {
        if (InsideRing(34, 34, 30, 33, x, y)) return true;
        const double a = std::atan2(34 - y, 34 - x) * 180 / std::numbers::pi;
        return std::fmod(a + 360, 15) < 2.5 && InsideRing(34, 34, 25, 30, x, y);
    });
}

// A flame over the dials.
std::vector<std::uint8_t> DrawStation826Flame() {
    return Alpha(16, 16, [](double x, double y) {
        const double cx = 8 + 1.5 * std::sin(y / 3);
        const double half = y < 3 ? 0 : std::min((y - 3) * 0.6, 5.5 - std::max(0.0, y - 11) * 1.1);
        return std::abs(x - cx) <= half && !(y > 9 && std::abs(x - 8) < 1.5 && y < 14);
    });
}

// The slider's marker: a tab with a point to the track.
std::vector<std::uint8_t> DrawStation826Marker() {
    return Alpha(56, 30, [](double x, double y) {
        const std::vector<Point> point{{20, 23}, {36, 23}, {28, 30}};
        const bool tab = InsideRoundedRect(1, 1, 55, 24, 5, x, y) && !InsideRoundedRect(3, 3, 53, 22, 4, x, y);
        return tab || InsidePolygon(point, x, y);
    });
}

// The PWM bar's marker: a triangle pointing down to the bar.
std::vector<std::uint8_t> DrawStation826PwmMarker() {
    return Alpha(24, 24, [](double x, double y) {
        const std::vector<Point> triangle{{3, 3}, {21, 3}, {12, 13}};
        return InsidePolygon(triangle, x, y);
    });
}

// An iron standing tip down: the state picture of the big-temperature GUI.
std::vector<std::uint8_t> DrawStation826StateIcon() {
    return Alpha(40, 56, [](double x, double y) {
        const bool grip = InsideRoundedRect(13, 2, 27, 30, 6, x, y) && !InsideRoundedRect(17, 8, 23, 26, 2, x, y);
        const bool collar = InsideRoundedRect(15, 30, 25, 36, 1.5, x, y);
        const std::vector<Point> tip{{17, 36}, {23, 36}, {20.5, 54}, {19.5, 54}};
        return grip || collar || InsidePolygon(tip, x, y);
    });
}

// The left half of a warning sign with its mark; mirrored for the right half.
std::vector<std::uint8_t> DrawStation826FaultMark() {
    return Alpha(32, 57, [](double x, double y) {
        const std::vector<Point> half{{32, 2}, {32, 55}, {1, 55}};
        const bool mark = InsideRoundedRect(28.5, 16, 33, 40, 1.5, x, y) || InsideRing(32, 47, 0, 3.5, x, y);
        return InsidePolygon(half, x, y) && !mark;
    });
}

// One dash of the no-temperature placeholder; mirrored beside itself.
std::vector<std::uint8_t> DrawStation826Dash() {
    return Alpha(20, 36, [](double x, double y) { return InsideRoundedRect(3, 15, 19, 21, 2, x, y); });
}

// An iron handle lying tip outwards, for the two-iron digits layout.
std::vector<std::uint8_t> DrawStation826Handle() {
    return Alpha(60, 44, [](double x, double y) {
        const bool grip = InsideRoundedRect(20, 12, 56, 32, 8, x, y) && !InsideRoundedRect(25, 18, 51, 26, 2, x, y);
        const bool collar = InsideRoundedRect(13, 15, 21, 29, 2, x, y);
        const std::vector<Point> tip{{13, 19}, {13, 25}, {1, 22.5}, {1, 21.5}};
        return grip || collar || InsidePolygon(tip, x, y);
    });
}

// The temperature scale beside the heat bar: red at the top to blue at the bottom, with a
// tick every 18 rows.
std::vector<std::uint8_t> DrawStation826Scale() {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < 162; ++y) {
        const double t = y / 161.0;
        const auto r = static_cast<unsigned>(std::lround(31 * (1 - t)));
        const auto b = static_cast<unsigned>(std::lround(31 * t));
        const auto g = static_cast<unsigned>(std::lround(20 * std::sin(std::numbers::pi * t)));
        const std::uint16_t ramp = static_cast<std::uint16_t>(r << 11 | g << 5 | b);
        for (int x = 0; x < 16; ++x) {
            const bool tick = y % 18 == 0 && x >= 10;
            const std::uint16_t p = x < 3 ? 0 : tick ? 0xFFFF : x < 9 ? ramp : 0;
            bytes.push_back(static_cast<std::uint8_t>(p & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(p >> 8));
        }
    }
    return bytes;
}

// A thermometer's head above the scale.
std::vector<std::uint8_t> DrawStation826ThermometerHead() {
    return Alpha(16, 38, [](double x, double y) {
        return InsideRoundedRect(4, 2, 12, 38, 4, x, y) && !InsideRoundedRect(6.5, 4.5, 9.5, 38, 1.5, x, y);
    });
}
