/*
 * Decides for each sampled point of a 48 x 48 canvas whether it is ink, and returns the coverage
 * as pixel bytes. Each drawing function passes Draw a predicate built from discs, strokes and a
 * polygon, and Supersample evaluates it. Solid shapes have their mark cut out with "&& !", while
 * the ring gets its bar added with "||".
 */
#include <cmath>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/supersample.h"

// The message box's type icons, 48 x 48, ink where the type's colour goes: a disc with a
// tick, a disc with an "i", a triangle with an "!" and a no-entry ring.
namespace {

constexpr int kSize = 48;
constexpr double kCentre = kSize / 2.0;

bool InDisc(double cx, double cy, double r, double x, double y) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Within half the width of the segment a-b.
bool OnStroke(Point a, Point b, double width, double x, double y) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Projects the point on the segment as a fraction of its length; a and b must differ, since
    // the squared length divides. Clamping gives round ends: for (24,21)-(24,36) and the point
    // (24,38), t = 255/225 is cut to 1, the distance is 2, and a width of 6 still inks it.
    double t = ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const double ex = a.x + t * dx - x;
    const double ey = a.y + t * dy - y;
    return ex * ex + ey * ey <= width * width / 4;
}

bool InBigDisc(double x, double y) { return InDisc(kCentre, kCentre, 22, x, y); }

std::vector<std::uint8_t> Draw(const Shape& inside) { return Supersample(kSize, kSize, kSupersample, inside).pixels; }

}  // namespace

std::vector<std::uint8_t> DrawToastIconDone48() {
    return Draw([](double x, double y) {
        const bool tick = OnStroke({13, 25}, {21, 33}, 6, x, y) || OnStroke({21, 33}, {35, 16}, 6, x, y);
        return InBigDisc(x, y) && !tick;
    });
}

std::vector<std::uint8_t> DrawToastIconInfo48() {
    return Draw([](double x, double y) {
        const bool letter = InDisc(24, 13.5, 3.5, x, y) || OnStroke({24, 21}, {24, 36}, 6, x, y);
        return InBigDisc(x, y) && !letter;
    });
}

std::vector<std::uint8_t> DrawToastIconWarning48() {
    const std::vector<Point> triangle = {{24, 2}, {46.5, 44}, {1.5, 44}};
    return Draw([triangle](double x, double y) {
        const bool mark = OnStroke({24, 16}, {24, 30}, 5, x, y) || InDisc(24, 37, 3, x, y);
        return InsidePolygon(triangle, x, y) && !mark;
    });
}

std::vector<std::uint8_t> DrawToastIconProhibited48() {
    return Draw([](double x, double y) {
        const bool ring = InBigDisc(x, y) && !InDisc(kCentre, kCentre, 16, x, y);
        // Puts the bar's ends on the ring's inner circle at 45 degrees: d is about 11.3, so it
        // runs from 12.7 to 35.3, and its round ends reach 3 further into the ring, leaving no
        // gap.
        const double d = 16 / std::sqrt(2.0);
        return ring || OnStroke({kCentre - d, kCentre - d}, {kCentre + d, kCentre + d}, 6, x, y);
    });
}
