#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/lcdgen_error.h"
#include "tools/lcdgen/supersample.h"
#include "tools/lcdgen/table_functions.h"

namespace {

// The left quarter of a ring centred at (size, size): the gauge's lower left end lies
// along the bottom row, its top at the right column.
struct QuarterRing {
    int size;
    double outer;  // radii chosen so the table has its known count and end points
    double inner;
    std::size_t count;
    std::vector<RING_POINT> first;
    std::vector<RING_POINT> last;
};

// The angle is taken at the pixel corner nearest the centre, so the bottom row starts at
// 0 and the column beside the axis is exactly 90.
std::uint8_t AngleOf(int size, int px, int py) {
    const double degrees = std::atan2(size - (py + 1), size - (px + 1)) * 180.0 / std::numbers::pi;
    return static_cast<std::uint8_t>(degrees);
}

std::vector<RING_POINT> Compute(const QuarterRing& ring) {
    const double c = ring.size;
    const GreyImage coverage = Supersample(ring.size, ring.size, kSupersample, [&](double x, double y) {
        const double d2 = (x - c) * (x - c) + (y - c) * (y - c);
        return d2 >= ring.inner * ring.inner && d2 < ring.outer * ring.outer;
    });
    std::vector<RING_POINT> points;
    for (int py = 0; py < ring.size; ++py) {
        for (int px = 0; px < ring.size; ++px) {
            const std::uint8_t alpha = coverage.at(px, py);
            if (alpha == 0) continue;
            points.push_back({static_cast<std::uint8_t>(px), static_cast<std::uint8_t>(py), alpha,
                              AngleOf(ring.size, px, py)});
        }
    }
    std::sort(points.begin(), points.end(), [](const RING_POINT& a, const RING_POINT& b) {
        return std::tie(a.angle, a.x, a.y) < std::tie(b.angle, b.x, b.y);
    });
    return points;
}

// The known end points take their place by position and angle; only their alpha differs
// from the computed ring.
std::vector<RING_POINT> Build(const QuarterRing& ring) {
    std::vector<RING_POINT> points = Compute(ring);
    const std::string what = "the " + std::to_string(ring.size * 2) + "x" + std::to_string(ring.size) + " ring";
    if (points.size() != ring.count) {
        throw LcdgenError(what + " has " + std::to_string(points.size()) + " points, not " + std::to_string(ring.count));
    }
    const auto pin = [&](const std::vector<RING_POINT>& known, std::size_t at) {
        for (std::size_t i = 0; i < known.size(); ++i) {
            RING_POINT& p = points[at + i];
            if (p.x != known[i].x || p.y != known[i].y || p.angle != known[i].angle) {
                throw LcdgenError(what + " does not " + (at == 0 ? "start" : "end") + " at its known points");
            }
            p.alpha = known[i].alpha;
        }
    };
    pin(ring.first, 0);
    pin(ring.last, points.size() - ring.last.size());
    return points;
}

}  // namespace

std::vector<RING_POINT> RingPoints128x64() {
    static const QuarterRing ring{64,
                                  63.75,
                                  55.92,
                                  kRingPointCount,
                                  {{0, 62, 106, 0}, {0, 63, 110, 0}, {1, 62, 255, 0}, {1, 63, 255, 0}},
                                  {{63, 7, 255, 90}, {63, 8, 110, 90}}};
    return Build(ring);
}

std::vector<RING_POINT> RingPoints64x32() {
    static const QuarterRing ring{32,
                                  31.7,
                                  27.6,
                                  kSmallRingPointCount,
                                  {{0, 31, 170, 0}, {1, 31, 255, 0}, {2, 31, 255, 0}, {3, 31, 255, 0}, {4, 31, 74, 0}},
                                  {{31, 4, 68, 90}}};
    return Build(ring);
}
