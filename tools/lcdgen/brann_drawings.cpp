#include <cmath>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The Brann Complex screen's marks: the knob's padlocks and its soft-key icons.

namespace {

// A padlock body under a shackle; the open one lifts the shackle's right arm clear.
std::vector<std::uint8_t> Padlock(bool open) {
    const double lift = open ? 2.5 : 0;
    const auto shackle = Arc(8, 7 - lift, 4.5, 0, 180, 20);
    return Alpha(16, 22, [&, open](double x, double y) {
        const bool body = InsideRoundedRect(1, 10, 15, 21, 1.5, x, y) && !InsideRing(8, 15, 0, 1.6, x, y);
        const bool left = InsideStroke({{3.5, 7 - lift}, {3.5, 10}}, 1.2, x, y);
        const bool right = !open && InsideStroke({{12.5, 7}, {12.5, 10}}, 1.2, x, y);
        return body || left || right || InsideStroke(shackle, 1.2, x, y);
    });
}

}  // namespace

std::vector<std::uint8_t> DrawBrannPadlockClosed() { return Padlock(false); }
std::vector<std::uint8_t> DrawBrannPadlockOpen() { return Padlock(true); }

// Three bulleted rows: the sub-function key.
std::vector<std::uint8_t> DrawBrannList() {
    return Alpha(16, 16, [](double x, double y) {
        for (const double row : {3.0, 8.0, 13.0}) {
            if (InsideRing(2.5, row, 0, 1.5, x, y) || InsideStroke({{6, row}, {15, row}}, 1, x, y)) return true;
        }
        return false;
    });
}

// A disc with eight rays: the scale key.
std::vector<std::uint8_t> DrawBrannSun() {
    return Alpha(16, 16, [](double x, double y) {
        if (InsideRing(8, 8, 0, 3, x, y)) return true;
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            const Point from{8 + 4.8 * std::cos(a), 8 + 4.8 * std::sin(a)};
            const Point to{8 + 7 * std::cos(a), 8 + 7 * std::sin(a)};
            if (InsideStroke({from, to}, 0.9, x, y)) return true;
        }
        return false;
    });
}

// A ring round a dot: the items key.
std::vector<std::uint8_t> DrawBrannCircle() {
    return Alpha(16, 16, [](double x, double y) {
        return InsideRing(8, 8, 5, 7, x, y) || InsideRing(8, 8, 0, 2, x, y);
    });
}
