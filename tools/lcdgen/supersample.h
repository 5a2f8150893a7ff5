#pragma once

#include <functional>
#include <vector>

#include "tools/lcdgen/grey_image.h"

struct Point {
    double x = 0;
    double y = 0;
};

// Pixel (px, py) covers [px, px + 1) x [py, py + 1).
using Shape = std::function<bool(double x, double y)>;

// Coverage of a shape, 0..255, from factor x factor samples a pixel.
GreyImage Supersample(int width, int height, int factor, const Shape& inside);

// Coverage with a box filter `footprint` pixels wide, so straight edges fade over that many
// pixels.
GreyImage SupersampleWide(int width, int height, int factor, double footprint, const Shape& inside);

// Even-odd rule.
bool InsidePolygon(const std::vector<Point>& polygon, double x, double y);

// The outline of a rounded rectangle, corners of the given radius.
bool InsideRoundedRect(double left, double top, double right, double bottom, double radius, double x, double y);
