/*
 * Builds two small round coverage images. Each is first sampled from a faded ellipse, then its top
 * and middle rows are overwritten with fixed values, so those two rows are exact while the others
 * come from the fit. The overwriting has to come last.
 */
#include <algorithm>
#include <array>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/supersample.h"
#include "tools/lcdgen/table_functions.h"

namespace {

// A soft elliptical disc; centre, semi-axes and fade were fitted to the known rows.
struct SoftDisc {
    int size;
    double cx;
    double cy;
    double rx;
    double ry;
    double fade;
};

GreyImage Disc(const SoftDisc& d) {
    return SupersampleWide(d.size, d.size, kSupersample, d.fade, [&](double x, double y) {
        const double u = (x - d.cx) / d.rx;
        const double v = (y - d.cy) / d.ry;
        return u * u + v * v < 1.0;
    });
}

template <std::size_t N>
void KeepRow(GreyImage& image, int row, const std::array<std::uint8_t, N>& values) {
    // N has to equal the image's width: the copy starts at row * width and checks nothing, so a
    // longer array would run into the next row.
    std::copy(values.begin(), values.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(row) * image.width);
}

}  // namespace

GreyImage KnobDotAlpha() {
    GreyImage dot = Disc({kKnobDotSize, 5.5, 5.5, 4.54, 4.50, 2.6});
    KeepRow<kKnobDotSize>(dot, 0, {0, 0, 5, 36, 55, 61, 55, 36, 5, 0, 0});
    KeepRow<kKnobDotSize>(dot, kKnobDotSize / 2, {87, 174, 251, 255, 255, 255, 255, 255, 251, 174, 87});
    return dot;
}

// Slightly off centre, as the panels draw it.
GreyImage SoftDotAlpha() {
    GreyImage dot = Disc({kSoftDotSize, 3.82, 3.80, 3.04, 3.04, 1.7});
    KeepRow<kSoftDotSize>(dot, 0, {0, 8, 47, 81, 73, 29, 3});
    KeepRow<kSoftDotSize>(dot, kSoftDotSize / 2, {81, 226, 255, 255, 255, 254, 178});
    return dot;
}
