#include <cmath>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The marks the Ossel screens share: output terminals, ports, the USB plug, the knob lock,
// the soft-key icons, the key cap's corner and the WattMeter's title icon.

namespace {

bool InsidePlus(double cx, double cy, double arm, double half, double x, double y) {
    return (std::fabs(x - cx) <= arm && std::fabs(y - cy) <= half) || (std::fabs(x - cx) <= half && std::fabs(y - cy) <= arm);
}

}  // namespace

// A plus terminal, a V and a minus terminal.
std::vector<std::uint8_t> DrawOsselTerminals() {
    return Alpha(56, 20, [](double x, double y) {
        const bool plus = InsideRing(9, 10, 6.5, 8.5, x, y) || InsidePlus(9, 10, 4, 1, x, y);
        const bool minus = InsideRing(47, 10, 6.5, 8.5, x, y) || (std::fabs(x - 47) <= 4 && std::fabs(y - 10) <= 1);
        const bool v = InsideStroke({{22, 3}, {28, 17}, {34, 3}}, 1.4, x, y);
        return plus || minus || v;
    });
}

// A USB-A socket (QC) and a USB-C socket (PD).
std::vector<std::uint8_t> DrawOsselPortQc() {
    return Alpha(44, 20, [](double x, double y) {
        const bool shell = InsideRoundedRect(1, 2, 43, 18, 1.5, x, y) && !InsideRoundedRect(3, 4, 41, 16, 1, x, y);
        return shell || InsideRoundedRect(7, 7, 37, 10.5, 0.5, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselPortPd() {
    return Alpha(44, 20, [](double x, double y) {
        const bool shell = InsideRoundedRect(3, 2, 41, 18, 8, x, y) && !InsideRoundedRect(5, 4, 39, 16, 6, x, y);
        return shell || InsideRoundedRect(11, 8.5, 33, 11.5, 1.5, x, y);
    });
}

// A USB plug lying on its side, the cable to the left.
std::vector<std::uint8_t> DrawOsselUsbPlug() {
    return Alpha(40, 20, [](double x, double y) {
        const bool cable = InsideStroke({{1, 10}, {10, 10}}, 1.5, x, y);
        const bool body = InsideRoundedRect(10, 4, 26, 16, 2, x, y);
        const bool head = InsideRoundedRect(26, 6, 39, 14, 0.5, x, y) && !InsideRoundedRect(28, 8, 37, 12, 0, x, y);
        return cable || body || head;
    });
}

// A padlock with a knob beside it.
std::vector<std::uint8_t> DrawOsselKnobLock() {
    const auto shackle = Arc(11, 11, 6, 0, 180, 20);
    return Alpha(32, 28, [&](double x, double y) {
        const bool body = InsideRoundedRect(3, 11, 19, 25, 2, x, y) && !InsideRing(11, 17, 0, 2, x, y);
        const bool arms = InsideStroke({{5, 11}, {5, 12}}, 1.2, x, y) || InsideStroke({{17, 11}, {17, 12}}, 1.2, x, y);
        const bool knob = InsideRing(26, 18, 2.5, 4.5, x, y) || InsideStroke({{26, 10}, {26, 13}}, 1, x, y);
        return body || arms || InsideStroke(shackle, 1.3, x, y) || knob;
    });
}

// A hooked arrow pointing left: back to the menu (mirrored where a screen wants it).
std::vector<std::uint8_t> DrawOsselReturnArrow() {
    const auto hook = Arc(9, 9, 4.5, -90, 90, 16);
    return Alpha(16, 16, [&](double x, double y) {
        const std::vector<Point> head{{1, 4.5}, {6, 0.5}, {6, 8.5}};
        const bool shaft = InsideStroke({{5, 4.5}, {9, 4.5}}, 1.1, x, y) || InsideStroke({{9, 13.5}, {3, 13.5}}, 1.1, x, y);
        return InsidePolygon(head, x, y) || shaft || InsideStroke(hook, 1.1, x, y);
    });
}

// The power symbol: a broken ring with a bar through its gap.
std::vector<std::uint8_t> DrawOsselPower() {
    const auto ring = Arc(8, 9, 5.5, 120, 420, 32);
    return Alpha(16, 16, [&](double x, double y) {
        return InsideStroke(ring, 1.1, x, y) || InsideStroke({{8, 1.5}, {8, 8}}, 1.1, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselUpDownArrows() {
    return Alpha(16, 16, [](double x, double y) {
        const std::vector<Point> up{{4, 1}, {8, 6}, {0, 6}};
        const std::vector<Point> down{{12, 15}, {8, 10}, {16, 10}};
        return InsidePolygon(up, x, y) || InsidePolygon(down, x, y) || InsideStroke({{4, 6}, {4, 14}}, 1, x, y) ||
               InsideStroke({{12, 2}, {12, 10}}, 1, x, y);
    });
}

std::vector<std::uint8_t> DrawOsselUpArrow() {
    return Alpha(16, 16, [](double x, double y) {
        const std::vector<Point> head{{8, 1}, {15, 8}, {1, 8}};
        return InsidePolygon(head, x, y) || InsideRoundedRect(6, 7, 10, 15, 0.5, x, y);
    });
}

// The top-left corner of a soft-key cap: the cap inside a quarter circle of radius 8.
std::vector<std::uint8_t> DrawOsselCapCorner() {
    return Alpha(8, 8, [](double x, double y) { return std::hypot(x - 8, y - 8) <= 8; });
}

// A lightning bolt in a circle.
std::vector<std::uint8_t> DrawOsselWattIcon() {
    return Alpha(20, 20, [](double x, double y) {
        const std::vector<Point> bolt{{11, 3}, {6, 11}, {9.5, 11}, {8, 17}, {14, 9}, {10.5, 9}};
        return InsideRing(10, 10, 8, 9.5, x, y) || InsidePolygon(bolt, x, y);
    });
}

// A speaker with two sound waves.
std::vector<std::uint8_t> DrawOsselSpeaker() {
    const auto near = Arc(7, 8, 4, -50, 50, 12);
    const auto far = Arc(7, 8, 7, -50, 50, 16);
    return Alpha(16, 16, [&](double x, double y) {
        const std::vector<Point> cone{{1, 5.5}, {4, 5.5}, {8, 1.5}, {8, 14.5}, {4, 10.5}, {1, 10.5}};
        return InsidePolygon(cone, x, y) || InsideStroke(near, 0.8, x, y) || InsideStroke(far, 0.8, x, y);
    });
}
