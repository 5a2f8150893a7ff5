/*
 * Turns a yes-or-no shape test into grey coverage by counting hits on a grid of samples around
 * each pixel's centre, and supplies polygon and rounded-rectangle tests to build such shapes from.
 */
#include "tools/lcdgen/supersample.h"

#include <algorithm>

GreyImage Supersample(int width, int height, int factor, const Shape& inside) {
    return SupersampleWide(width, height, factor, 1.0, inside);
}

GreyImage SupersampleWide(int width, int height, int factor, double footprint, const Shape& inside) {
    GreyImage image(width, height);
    const int samples = factor * factor;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            int hits = 0;
            for (int j = 0; j < factor; ++j) {
                for (int i = 0; i < factor; ++i) {
                    // With factor 4 and footprint 1 the offsets from the centre are -0.375,
                    // -0.125, 0.125 and 0.375; footprint 2 doubles them, reaching into the
                    // neighbouring pixels.
                    const double x = px + 0.5 + footprint * ((i + 0.5) / factor - 0.5);
                    const double y = py + 0.5 + footprint * ((j + 0.5) / factor - 0.5);
                    hits += inside(x, y) ? 1 : 0;
                }
            }
            // Adding half the divisor rounds to nearest: 8 hits of 16 give (2040 + 8) / 16 = 128.
            image.at(px, py) = static_cast<std::uint8_t>((hits * 255 + samples / 2) / samples);
        }
    }
    return image;
}

bool InsidePolygon(const std::vector<Point>& polygon, double x, double y) {
    bool inside = false;
    // For an empty polygon j wraps round, but the loop never runs and the result is false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // The first test passes over horizontal edges, so the division never meets a zero height.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InsideRoundedRect(double left, double top, double right, double bottom, double radius, double x, double y) {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    // The nearest point of the rectangle inset by radius; radius may be at most half the shorter
    // side, or clamp's bounds cross.
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}
