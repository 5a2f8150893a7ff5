#include <cmath>
#include <numbers>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The pictures of the 6240 Meter and Digits screens: the meter's half-dial, its swinging mark
// and the Digits knob.

// The left half of the dial: the arc the needle tips reach (about the hub, 100 rows below the
// picture) from 45 to 90 degrees, with a tick every 4 positions and a long one every 20. The
// screen draws it mirrored for the right half.
std::vector<std::uint8_t> DrawSupply6240HalfDial() {
    constexpr double hubX = 159.5;
    constexpr double hubY = 220.0;  // panel row 240, the picture starts at row 20
    constexpr double radius = 219.0;
    std::vector<std::vector<Point>> ticks;
    for (int position = 0; position <= 100; position += 4) {
        const double angle = (45.0 + 0.45 * position) * std::numbers::pi / 180.0;
        const double length = position % 20 == 0 ? 14.0 : 7.0;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        ticks.push_back(
            {{hubX - radius * c, hubY - radius * s}, {hubX - (radius - length) * c, hubY - (radius - length) * s}});
    }
    return Alpha(160, 120, [&](double x, double y) {
        const double dx = x - hubX;
        const double dy = y - hubY;
        const double distance = std::sqrt(dx * dx + dy * dy);
        const bool rightOfStart = dy <= dx;  // at or above the 45-degree line through the hub
        if (distance >= radius - 0.8 && distance <= radius + 0.8 && rightOfStart) return true;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            if (InsideStroke(ticks[i], i % 5 == 0 ? 1.1 : 0.6, x, y)) return true;
        }
        return false;
    });
}

// A small downward pointer, with a clear margin so that it leaves no trail as it moves.
std::vector<std::uint8_t> DrawSupply6240MovingMark() {
    return Alpha(16, 16, [](double x, double y) {
        const std::vector<Point> pointer{{3, 3}, {13, 3}, {8, 13}};
        return InsidePolygon(pointer, x, y);
    });
}

// A knob seen from the front: a rim and a cap with its pointer notch.
// A knob drawn on a 38 x 38 grid, at `size` pixels square.
std::vector<std::uint8_t> DrawKnob(int size) {
    const double scale = 38.0 / size;
    return Alpha(size, size, [scale](double px, double py) {
        const double x = px * scale;
        const double y = py * scale;
        const bool rim = InsideRing(19, 19, 15, 18, x, y);
        const bool cap = InsideRing(19, 19, 0, 12, x, y) && !InsideStroke({{19, 8}, {19, 14}}, 1.3, x, y);
        return rim || cap;
    });
}

std::vector<std::uint8_t> DrawSupply6240Knob() { return DrawKnob(38); }

std::vector<std::uint8_t> DrawDrellKnobSmall() { return DrawKnob(12); }

std::vector<std::uint8_t> DrawDrellMenuKnob() { return DrawKnob(32); }
