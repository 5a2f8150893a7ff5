#include <cmath>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The KalderCable's pictures: the meters' major ticks, the analog dial's bezel, the power
// plug, the setup's gear and its key arrow.

namespace {

constexpr double kPi = 3.14159265358979323846;

// A major tick of the half-circle meter: from radius 100 to 118 about the hub (120, 138) at
// `degrees` above the left horizontal, in a box whose corner is at (left, top) of the panel.
std::vector<std::uint8_t> MeterTick(int width, int height, double degrees, double left, double top) {
    const double a = degrees * kPi / 180;
    const Point outer{120 - 118 * std::cos(a) - left, 138 - 118 * std::sin(a) - top};
    const Point inner{120 - 100 * std::cos(a) - left, 138 - 100 * std::sin(a) - top};
    return Alpha(width, height, [outer, inner](double x, double y) { return InsideStroke({outer, inner}, 1.8, x, y); });
}

// The bezel ring about the dial's centre (120, 120), radii 115 to 120, seen through a box at
// (left, top) of the panel.
std::vector<std::uint8_t> BezelPart(int width, int height, double left, double top) {
    return Alpha(width, height, [left, top](double x, double y) {
        const double r = std::hypot(x + left - 120, y + top - 120);
        return r >= 115.5 && r <= 120;
    });
}

}  // namespace

std::vector<std::uint8_t> DrawKalderCableTick0() { return MeterTick(18, 6, 0, 3, 135); }
std::vector<std::uint8_t> DrawKalderCableTick1() { return MeterTick(20, 12, 22.5, 11, 91); }
std::vector<std::uint8_t> DrawKalderCableTick2() { return MeterTick(16, 16, 45, 36, 54); }
std::vector<std::uint8_t> DrawKalderCableTick3() { return MeterTick(12, 20, 67.5, 73, 30); }

std::vector<std::uint8_t> DrawKalderCableBezelQuarter() { return BezelPart(104, 60, 16, 0); }
std::vector<std::uint8_t> DrawKalderCableBezelSide() { return BezelPart(24, 60, 0, 60); }

// A mains plug with its cable, beside the input voltage.
std::vector<std::uint8_t> DrawKalderCablePlug() {
    return Alpha(32, 14, [](double x, double y) {
        const bool body = x >= 8 && x <= 20 && y >= 2 && y <= 12;
        const bool pins = (x >= 20 && x <= 29 && ((y >= 3.5 && y <= 5.5) || (y >= 8.5 && y <= 10.5)));
        const bool cable = InsideStroke({{0, 7}, {8, 7}}, 1.5, x, y);
        return body || pins || cable;
    });
}

// The setup's gear.
std::vector<std::uint8_t> DrawKalderCableSetupIcon() {
    return Alpha(16, 16, [](double x, double y) {
        const double r = std::hypot(x - 8, y - 8);
        const double a = std::atan2(y - 8, x - 8);
        return (r <= 5.5 || (std::cos(8 * a) > 0.3 && r <= 7.5)) && r >= 2.2;
    });
}

// A left arrow; the setup turns it for its other keys.
std::vector<std::uint8_t> DrawKalderCableKeyArrow() {
    return Alpha(16, 16, [](double x, double y) {
        return InsidePolygon({{1, 8}, {8, 2}, {8, 14}}, x, y) || (x >= 7 && x <= 15 && y >= 6 && y <= 10);
    });
}
