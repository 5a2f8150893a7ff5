/*
 * Answers whether a point lies in a basic shape. Arc turns a curve into a polyline, InsideStroke
 * thickens it by asking SegmentDistance about its segments, and Alpha samples the finished test.
 */
#include "tools/lcdgen/shapes.h"

#include <cmath>
#include <numbers>

#include "tools/lcdgen/drawing_functions.h"

double SegmentDistance(Point a, Point b, double x, double y) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // Clamping to 0..1 measures beyond an end from the end point, which gives strokes round caps.
    // A zero-length segment counts as its point a.
    const double t = length2 == 0 ? 0 : std::fmin(1.0, std::fmax(0.0, ((x - a.x) * dx + (y - a.y) * dy) / length2));
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

bool InsideStroke(const std::vector<Point>& path, double halfWidth, double x, double y) {
    // A path of fewer than two points has no segment and inks nothing.
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (SegmentDistance(path[i - 1], path[i], x, y) <= halfWidth) return true;
    }
    return false;
}

bool InsideRing(double cx, double cy, double inner, double outer, double x, double y) {
    const double r = std::hypot(x - cx, y - cy);
    return r >= inner && r <= outer;
}

std::vector<Point> Arc(double cx, double cy, double r, double from, double to, int steps) {
    std::vector<Point> points;
    // Gives steps + 1 points, both ends included.
    for (int i = 0; i <= steps; ++i) {
        const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180;
        points.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
    return points;
}

std::vector<std::uint8_t> Alpha(int width, int height, const Shape& inside) {
    return Supersample(width, height, kSupersample, inside).pixels;
}
