#include <cmath>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The hot-air 617 setup's pictures: its header (a hot-air gun beside a gear) and the
// soft-key signs of Quit (a return arrow) and Item (a down arrow over a list).
std::vector<std::uint8_t> DrawHotAir617SetupHeader() {
    return Alpha(40, 24, [](double x, double y) {
        const bool body = InsideStroke({{3, 7}, {17, 7}}, 4, x, y);
        const bool nozzle = InsideStroke({{17, 7}, {22, 7}}, 2, x, y);
        const bool grip = InsideStroke({{8, 9}, {6, 20}}, 2.5, x, y);
        const double r = std::hypot(x - 31, y - 14);
        const double a = std::atan2(y - 14, x - 31);
        const bool gear = (r <= 6 || (std::cos(8 * a) > 0.3 && r <= 8.5)) && r >= 2.5;
        return body || nozzle || grip || gear;
    });
}

std::vector<std::uint8_t> DrawHotAir617KeyQuit() {
    return Alpha(32, 16, [](double x, double y) {
        const bool hook = InsideStroke({{10, 5}, {24, 5}, {27, 8}, {24, 11}, {14, 11}}, 1.2, x, y);
        const std::vector<Point> head = {{4, 5}, {11, 0.5}, {11, 9.5}};
        return hook || InsidePolygon(head, x, y);
    });
}

std::vector<std::uint8_t> DrawHotAir617KeyItem() {
    return Alpha(32, 16, [](double x, double y) {
        const bool lines = InsideStroke({{2, 3}, {16, 3}}, 1, x, y) || InsideStroke({{2, 8}, {16, 8}}, 1, x, y) ||
                           InsideStroke({{2, 13}, {16, 13}}, 1, x, y);
        const bool shaft = InsideStroke({{24, 1}, {24, 9}}, 1.2, x, y);
        const std::vector<Point> head = {{19, 9}, {29, 9}, {24, 15}};
        return lines || shaft || InsidePolygon(head, x, y);
    });
}
