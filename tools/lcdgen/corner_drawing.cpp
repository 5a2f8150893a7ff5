#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/supersample.h"

namespace {

// The rounded shape's edge lies one pixel in from the record's border and fades over two
// pixels, so rows and columns 0 and 1 carry the anti-aliased edge the straight sides copy.
constexpr double kEdgeInset = 1.0;
constexpr double kRadius = 15.0;
constexpr double kFade = 2.0;

}  // namespace

std::vector<std::uint8_t> DrawCornerAlpha16() {
    const Shape shape = [](double x, double y) {
        return InsideRoundedRect(kEdgeInset, kEdgeInset, 1000, 1000, kRadius, x, y);
    };
    return SupersampleWide(16, 16, kSupersample, kFade, shape).pixels;
}
