#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The 20 x 20 icons of the Drell soft-key bars.

// Two opposed arrows: the bar switches between its two pages.
std::vector<std::uint8_t> DrawDrellKeySwitch() {
    return Alpha(20, 20, [](double x, double y) {
        const std::vector<Point> right{{19, 6}, {13, 1.5}, {13, 10.5}};
        const std::vector<Point> left{{1, 14}, {7, 9.5}, {7, 18.5}};
        return InsidePolygon(right, x, y) || InsidePolygon(left, x, y) ||
               InsideStroke({{2, 6}, {14, 6}}, 1.3, x, y) || InsideStroke({{6, 14}, {18, 14}}, 1.3, x, y);
    });
}

// Four tiles: the main menu.
std::vector<std::uint8_t> DrawDrellKeyMenu() {
    return Alpha(20, 20, [](double x, double y) {
        return InsideRoundedRect(2, 2, 9, 9, 1.2, x, y) || InsideRoundedRect(11, 2, 18, 9, 1.2, x, y) ||
               InsideRoundedRect(2, 11, 9, 18, 1.2, x, y) || InsideRoundedRect(11, 11, 18, 18, 1.2, x, y);
    });
}

// Bars rising to the right: the next range.
std::vector<std::uint8_t> DrawDrellKeyScale() {
    return Alpha(20, 20, [](double x, double y) {
        return InsideRoundedRect(2, 13, 6, 18, 0.6, x, y) || InsideRoundedRect(8, 8, 12, 18, 0.6, x, y) ||
               InsideRoundedRect(14, 2, 18, 18, 0.6, x, y);
    });
}

// A play triangle beside a stop square.
std::vector<std::uint8_t> DrawDrellKeyPlayStop() {
    return Alpha(20, 20, [](double x, double y) {
        const std::vector<Point> play{{1, 3}, {10, 10}, {1, 17}};
        return InsidePolygon(play, x, y) || InsideRoundedRect(12, 4, 19, 16, 0.8, x, y);
    });
}

// A circular arrow: a counter back to zero.
std::vector<std::uint8_t> DrawDrellKeyReset() {
    const auto ring = Arc(10, 10.5, 6.5, 120, 420, 24);
    return Alpha(20, 20, [&](double x, double y) {
        const std::vector<Point> head{{2, 2}, {9, 3}, {4, 9}};
        return InsideStroke(ring, 1.3, x, y) || InsidePolygon(head, x, y);
    });
}

// A resistor's zigzag between two leads.
std::vector<std::uint8_t> DrawDrellKeyResistance() {
    return Alpha(20, 20, [](double x, double y) {
        return InsideStroke({{0.5, 10}, {4, 10}, {5.5, 5}, {8, 15}, {10.5, 5}, {13, 15}, {15, 10}, {19.5, 10}}, 1.1,
                            x, y);
    });
}

// A diode: a triangle against a bar on one lead.
std::vector<std::uint8_t> DrawDrellKeyDiode() {
    return Alpha(20, 20, [](double x, double y) {
        const std::vector<Point> triangle{{5, 4}, {13, 10}, {5, 16}};
        return InsidePolygon(triangle, x, y) || InsideStroke({{14, 4}, {14, 16}}, 1.2, x, y) ||
               InsideStroke({{0.5, 10}, {19.5, 10}}, 1.0, x, y);
    });
}

// A "V" in a circle: the voltmeter.
std::vector<std::uint8_t> DrawDrellKeyVoltage() {
    return Alpha(20, 20, [](double x, double y) {
        return InsideRing(10, 10, 7.6, 9.4, x, y) || InsideStroke({{6, 5.5}, {10, 14.5}, {14, 5.5}}, 1.2, x, y);
    });
}

// A speaker with sound waves: the continuity beep.
std::vector<std::uint8_t> DrawDrellKeyContinuity() {
    const auto near = Arc(9, 10, 4.5, -45, 45, 8);
    const auto far = Arc(9, 10, 8.5, -45, 45, 12);
    return Alpha(20, 20, [&](double x, double y) {
        const std::vector<Point> speaker{{1, 7}, {4, 7}, {8, 3}, {8, 17}, {4, 13}, {1, 13}};
        return InsidePolygon(speaker, x, y) || InsideStroke(near, 1.0, x, y) || InsideStroke(far, 1.0, x, y);
    });
}
