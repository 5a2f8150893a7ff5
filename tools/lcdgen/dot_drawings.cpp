#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/supersample.h"

namespace {

// A decimal point: a disc resting one pixel above the record's bottom, centred in the first
// `span` columns (the advance its fonts give it, which the ink must not cross).
std::vector<std::uint8_t> Dot(int width, int height, int span, double diameter) {
    const double r = diameter / 2;
    const double cx = span / 2.0;
    const double cy = height - 1 - r;
    return Supersample(width, height, kSupersample,
                       [&](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; })
        .pixels;
}

}  // namespace

std::vector<std::uint8_t> DrawDot8x8() { return Dot(8, 8, 8, 6); }
std::vector<std::uint8_t> DrawDot12x12() { return Dot(12, 12, 12, 8); }
std::vector<std::uint8_t> DrawDot16x16() { return Dot(16, 16, 16, 11); }
std::vector<std::uint8_t> DrawDot20x20() { return Dot(20, 20, 12, 10); }
std::vector<std::uint8_t> DrawDot16x32() { return Dot(16, 32, 16, 12); }
