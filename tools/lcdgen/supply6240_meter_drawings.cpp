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
std::vector<std::uint8_t> DrawDialArc(const DialArc& dial) {
    std::vector<std::vector<Point>> ticks;
    for (int position = 0; position <= dial.lastPosition; position += 4) {
        const double angle = (45.0 + 0.45 * position) * std::numbers::pi / 180.0;
        const double length = position % 20 == 0 ? dial.longTick : dial.longTick / 2;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        ticks.push_back({{dial.hubX - dial.radius * c, dial.hubY - dial.radius * s},
                         {dial.hubX - (dial.radius - length) * c, dial.hubY - (dial.radius - length) * s}});
    }
    return Alpha(dial.width, dial.height, [&](double x, double y) {
        const double dx = x - dial.hubX;
        const double dy = y - dial.hubY;
        const double distance = std::sqrt(dx * dx + dy * dy);
        // Nothing lies off the ring the ticks and the arc share.
        if (distance < dial.radius - dial.longTick - 2 || distance > dial.radius + 2) return false;
        // At or above the 45-degree line through the hub on the left, and on the right for a
        // whole dial.
        const bool onArc = dy <= dx && (dial.lastPosition <= 100 || dy <= -dx);
        if (distance >= dial.radius - 0.8 && distance <= dial.radius + 0.8 && onArc) return true;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            if (InsideStroke(ticks[i], i % 5 == 0 ? 1.1 : 0.6, x, y)) return true;
        }
        return false;
    });
}

std::vector<std::uint8_t> DrawSupply6240HalfDial() {
    // The hub at panel row 240; the picture starts at row 20.
    return DrawDialArc(
        {.width = 160, .height = 120, .hubX = 159.5, .hubY = 220.0, .radius = 219.0, .longTick = 14.0, .lastPosition = 100});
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
