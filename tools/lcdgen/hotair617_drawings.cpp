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

// The left half of the warning sign (a triangle with an "!"); the screens draw it again
// mirrored beside itself.
std::vector<std::uint8_t> DrawHotAir617WarningHalf() {
    return Alpha(32, 40, [](double x, double y) {
        const std::vector<Point> half = {{32, 2}, {32, 38}, {1, 38}};
        const bool mark = InsideStroke({{32, 13}, {32, 27}}, 3.5, x, y) || (std::hypot(x - 32, y - 33) <= 3);
        return InsidePolygon(half, x, y) && !mark;
    });
}

// The cool-down arrow from the current to the target temperature.
std::vector<std::uint8_t> DrawHotAir617CoolDownArrow() {
    return Alpha(48, 24, [](double x, double y) {
        const std::vector<Point> head = {{30, 1}, {47, 12}, {30, 23}};
        return InsideStroke({{1, 12}, {32, 12}}, 4, x, y) || InsidePolygon(head, x, y);
    });
}

// The cool-down banner's gun: white on black, so recolouring fills its dark ground with the
// banner's colour.
std::vector<std::uint8_t> DrawHotAir617CoolDownGun() {
    constexpr int kWidth = 64;
    constexpr int kHeight = 40;
    const GreyImage ink = Supersample(kWidth, kHeight, kSupersample, [](double x, double y) {
        const bool body = InsideStroke({{6, 12}, {40, 12}}, 7, x, y);
        const bool nozzle = InsideStroke({{40, 12}, {52, 12}}, 4, x, y);
        const bool grip = InsideStroke({{16, 18}, {12, 36}}, 5, x, y);
        const bool air = InsideStroke({{55, 6}, {62, 3}}, 1, x, y) || InsideStroke({{56, 12}, {63, 12}}, 1, x, y) ||
                         InsideStroke({{55, 18}, {62, 21}}, 1, x, y);
        return body || nozzle || grip || air;
    });
    std::vector<std::uint8_t> bytes;
    for (const std::uint8_t a : ink.pixels) {
        const auto level = static_cast<std::uint16_t>(a);
        const auto pixel = static_cast<std::uint16_t>(((level >> 3) << 11) | ((level >> 2) << 5) | (level >> 3));
        bytes.push_back(static_cast<std::uint8_t>(pixel & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(pixel >> 8));
    }
    return bytes;
}
