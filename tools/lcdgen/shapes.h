#pragma once

#include <cstdint>
#include <vector>

#include "tools/lcdgen/supersample.h"

// Building blocks of the pictures, in pixel coordinates with y pointing down.

double SegmentDistance(Point a, Point b, double x, double y);

// Within halfWidth of the polyline.
bool InsideStroke(const std::vector<Point>& path, double halfWidth, double x, double y);

bool InsideRing(double cx, double cy, double inner, double outer, double x, double y);

// Points of an arc, angles in degrees counter-clockwise from the right.
std::vector<Point> Arc(double cx, double cy, double r, double from, double to, int steps);

// The alpha pixels of a shape, supersampled.
std::vector<std::uint8_t> Alpha(int width, int height, const Shape& inside);
