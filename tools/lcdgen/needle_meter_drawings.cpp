#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The needle meter's scale icon: a small dial with its needle, kept inside a 2-pixel margin so
// a needle along the dial's left end never touches it.
std::vector<std::uint8_t> DrawNeedleScaleIcon() {
    const auto dial = Arc(8, 11, 5.5, 10, 170, 24);
    return Alpha(16, 16, [&](double x, double y) {
        return InsideStroke(dial, 0.7, x, y) || InsideStroke({{8, 11}, {11.5, 6}}, 0.7, x, y) ||
               InsideRing(8, 11, 0, 1.4, x, y) || InsideStroke({{3, 13.5}, {13, 13.5}}, 0.6, x, y);
    });
}
