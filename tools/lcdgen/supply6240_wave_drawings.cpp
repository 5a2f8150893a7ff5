#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The pictures only the 6240 Wave OSC screen places.

// A ruler with a double arrow beside it: the range key of the bottom bar.
std::vector<std::uint8_t> DrawSupply6240WaveScale() {
    return Alpha(16, 16, [](double x, double y) {
        const std::vector<Point> up{{4.5, 0.5}, {8.5, 5}, {0.5, 5}};
        const std::vector<Point> down{{4.5, 15.5}, {8.5, 11}, {0.5, 11}};
        const bool arrow = InsidePolygon(up, x, y) || InsidePolygon(down, x, y) ||
                           InsideStroke({{4.5, 4.5}, {4.5, 11.5}}, 1.0, x, y);
        const bool ruler = InsideStroke({{11, 1.5}, {11, 14.5}}, 0.7, x, y) ||
                           InsideStroke({{11, 2}, {15, 2}}, 0.7, x, y) ||
                           InsideStroke({{11, 8}, {14, 8}}, 0.7, x, y) ||
                           InsideStroke({{11, 14}, {15, 14}}, 0.7, x, y);
        return arrow || ruler;
    });
}
