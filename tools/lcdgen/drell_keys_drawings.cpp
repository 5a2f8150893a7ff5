#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The 20 x 20 icons of the Drell soft-key bars; the tester functions' pictures also come at
// 40 x 40 for the MultiMeter's cards and header.

namespace {

// A picture drawn on a 20 x 20 grid, at `size` pixels square.
std::vector<std::uint8_t> AtSize(int size, const Shape& onGrid) {
    const double scale = 20.0 / size;
    return Alpha(size, size, [&](double x, double y) { return onGrid(x * scale, y * scale); });
}

bool ResistanceShape(double x, double y) {
    return InsideStroke({{0.5, 10}, {4, 10}, {5.5, 5}, {8, 15}, {10.5, 5}, {13, 15}, {15, 10}, {19.5, 10}}, 1.1, x, y);
}

bool DiodeShape(double x, double y) {
    const std::vector<Point> triangle{{5, 4}, {13, 10}, {5, 16}};
    return InsidePolygon(triangle, x, y) || InsideStroke({{14, 4}, {14, 16}}, 1.2, x, y) ||
           InsideStroke({{0.5, 10}, {19.5, 10}}, 1.0, x, y);
}

bool VoltageShape(double x, double y) {
    return InsideRing(10, 10, 7.6, 9.4, x, y) || InsideStroke({{6, 5.5}, {10, 14.5}, {14, 5.5}}, 1.2, x, y);
}

bool ContinuityShape(double x, double y) {
    static const auto near = Arc(9, 10, 4.5, -45, 45, 8);
    static const auto far = Arc(9, 10, 8.5, -45, 45, 12);
    const std::vector<Point> speaker{{1, 7}, {4, 7}, {8, 3}, {8, 17}, {4, 13}, {1, 13}};
    return InsidePolygon(speaker, x, y) || InsideStroke(near, 1.0, x, y) || InsideStroke(far, 1.0, x, y);
}

}  // namespace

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

// A resistor's zigzag, a diode, a "V" in a circle and a speaker with sound waves.
std::vector<std::uint8_t> DrawDrellKeyResistance() { return AtSize(20, ResistanceShape); }
std::vector<std::uint8_t> DrawDrellKeyDiode() { return AtSize(20, DiodeShape); }
std::vector<std::uint8_t> DrawDrellKeyVoltage() { return AtSize(20, VoltageShape); }
std::vector<std::uint8_t> DrawDrellKeyContinuity() { return AtSize(20, ContinuityShape); }
std::vector<std::uint8_t> DrawDrellTesterResistance40() { return AtSize(40, ResistanceShape); }
std::vector<std::uint8_t> DrawDrellTesterDiode40() { return AtSize(40, DiodeShape); }
std::vector<std::uint8_t> DrawDrellTesterVoltage40() { return AtSize(40, VoltageShape); }
std::vector<std::uint8_t> DrawDrellTesterContinuity40() { return AtSize(40, ContinuityShape); }

// Pointing left; the bar turns it for the other directions.
std::vector<std::uint8_t> DrawDrellKeyArrow() {
    return Alpha(20, 20, [](double x, double y) {
        const std::vector<Point> head{{2, 10}, {10, 3}, {10, 17}};
        return InsidePolygon(head, x, y) || InsideRoundedRect(9, 7.5, 18, 12.5, 0.6, x, y);
    });
}
