/*
 * Draws the header as one alpha picture by testing each sample point against the union of the
 * gear, the slider tracks and their knobs.
 */
#include <cmath>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The Config screen's header: a gear beside three sliders.
std::vector<std::uint8_t> DrawSupply6240ConfigHeader() {
    return Alpha(56, 24, [](double x, double y) {
        const double r = std::hypot(x - 12, y - 12);
        const double a = std::atan2(y - 12, x - 12);
        // cos(8a) peaks eight times a turn, giving eight teeth from radius 8 out to 11; the last
        // test cuts the hub hole of radius 3.5.
        const bool gear = (r <= 8 || (std::cos(8 * a) > 0.3 && r <= 11)) && r >= 3.5;
        const bool tracks = InsideStroke({{26, 5}, {54, 5}}, 0.8, x, y) ||
                            InsideStroke({{26, 12}, {54, 12}}, 0.8, x, y) ||
                            InsideStroke({{26, 19}, {54, 19}}, 0.8, x, y);
        const bool knobs = InsideRing(34, 5, 0, 3.2, x, y) || InsideRing(47, 12, 0, 3.2, x, y) ||
                           InsideRing(39, 19, 0, 3.2, x, y);
        return gear || tracks || knobs;
    });
}
