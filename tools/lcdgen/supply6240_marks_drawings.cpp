#include <cmath>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The marks that several 6240 screens place: knob step and lock, the protection bracket, the
// port sockets, the charging mark and the small bottom-bar icons.

// A knob with one tick (fine) or three ticks (coarse) above it.
std::vector<std::uint8_t> DrawSupply6240StepFine() {
    return Alpha(20, 16, [](double x, double y) {
        return InsideRing(10, 10, 3, 5.5, x, y) || InsideStroke({{10, 1}, {10, 3.5}}, 1.0, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240StepCoarse() {
    return Alpha(20, 16, [](double x, double y) {
        return InsideRing(10, 10, 3, 5.5, x, y) || InsideStroke({{10, 1}, {10, 3.5}}, 1.0, x, y) ||
               InsideStroke({{3, 3}, {5, 5}}, 1.0, x, y) || InsideStroke({{17, 3}, {15, 5}}, 1.0, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240Lock() {
    const auto shackle = Arc(9, 8, 5, 0, 180, 16);
    return Alpha(18, 20, [&](double x, double y) {
        const bool body = InsideRoundedRect(2, 9, 16, 19, 2, x, y) && !InsideRing(9, 13.5, 0, 1.6, x, y);
        return body || InsideStroke(shackle, 1.2, x, y) || InsideStroke({{4, 8}, {4, 10}}, 1.2, x, y) ||
               InsideStroke({{14, 8}, {14, 10}}, 1.2, x, y);
    });
}

// A square bracket over a shield: the port protection is armed.
std::vector<std::uint8_t> DrawSupply6240ProtectBracket() {
    return Alpha(40, 20, [](double x, double y) {
        const bool bracket = InsideStroke({{4, 2}, {1.5, 2}, {1.5, 18}, {4, 18}}, 1.2, x, y) ||
                             InsideStroke({{36, 2}, {38.5, 2}, {38.5, 18}, {36, 18}}, 1.2, x, y);
        const std::vector<Point> shield{{14, 3}, {26, 3}, {26, 10}, {20, 17}, {14, 10}};
        return bracket || InsidePolygon(shield, x, y);
    });
}

// A USB-A socket (QC30) and a USB-C socket (PD).
std::vector<std::uint8_t> DrawSupply6240PortUsbA() {
    return Alpha(48, 20, [](double x, double y) {
        const bool shell = InsideRoundedRect(2, 3, 46, 17, 1.5, x, y) && !InsideRoundedRect(4, 5, 44, 15, 1, x, y);
        return shell || InsideRoundedRect(8, 8, 40, 11, 0.5, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240PortUsbC() {
    return Alpha(48, 20, [](double x, double y) {
        const bool shell = InsideRoundedRect(4, 3, 44, 17, 7, x, y) && !InsideRoundedRect(6, 5, 42, 15, 5, x, y);
        return shell || InsideRoundedRect(12, 9, 36, 11, 1, x, y);
    });
}

// A battery with a bolt in it.
std::vector<std::uint8_t> DrawSupply6240ChargingMark() {
    return Alpha(40, 40, [](double x, double y) {
        const bool case_ = InsideRoundedRect(8, 6, 32, 38, 3, x, y) && !InsideRoundedRect(10.5, 8.5, 29.5, 35.5, 1.5, x, y);
        const bool cap = InsideRoundedRect(15, 2, 25, 6.5, 1, x, y);
        const std::vector<Point> bolt{{22, 11}, {14, 23}, {19.5, 23}, {17, 33}, {26, 20}, {20.5, 20}};
        return case_ || cap || InsidePolygon(bolt, x, y);
    });
}

// Three bars: back to the menu.
std::vector<std::uint8_t> DrawSupply6240MenuImage() {
    return Alpha(16, 16, [](double x, double y) {
        return InsideStroke({{2, 3.5}, {14, 3.5}}, 1.2, x, y) || InsideStroke({{2, 8}, {14, 8}}, 1.2, x, y) ||
               InsideStroke({{2, 12.5}, {14, 12.5}}, 1.2, x, y);
    });
}

// Pointing right; the alpha-icon renderer turns it for the other directions.
std::vector<std::uint8_t> DrawSupply6240Arrow() {
    return Alpha(16, 16, [](double x, double y) {
        const std::vector<Point> head{{8, 2}, {15, 8}, {8, 14}};
        return InsidePolygon(head, x, y) || InsideRoundedRect(1, 6, 9, 10, 0.5, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240Play() {
    return Alpha(16, 16, [](double x, double y) {
        const std::vector<Point> triangle{{3, 2}, {14, 8}, {3, 14}};
        return InsidePolygon(triangle, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240Pause() {
    return Alpha(16, 16, [](double x, double y) {
        return InsideRoundedRect(3, 2, 7, 14, 0.5, x, y) || InsideRoundedRect(9, 2, 13, 14, 0.5, x, y);
    });
}
