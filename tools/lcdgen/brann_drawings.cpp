#include <cmath>
#include <cstdint>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The Brann pictures: the knob's padlocks, the soft-key icons, the menu's tile marks and the
// screens' own pictures.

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

// A disc in one colour on white.
std::vector<std::uint8_t> Rgb565Disc(int size, std::uint16_t colour) {
    const GreyImage cover = Supersample(size, size, 4, [size](double x, double y) {
        const double r = size / 2.0;
        return std::hypot(x - r, y - r) <= r - 0.5;
    });
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::uint16_t c = cover.at(x, y) >= 128 ? colour : 0xFFFF;
            bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(c >> 8));
        }
    }
    return bytes;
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


// Two chevrons pointing right: the tiles that open a screen of their own.
std::vector<std::uint8_t> DrawBrannChevron() {
    return Alpha(24, 16, [](double x, double y) {
        return InsideStroke({{3, 2}, {10, 8}, {3, 14}}, 1.6, x, y) ||
               InsideStroke({{13, 2}, {20, 8}, {13, 14}}, 1.6, x, y);
    });
}

// Two electrodes with sparks flying between their tips.
std::vector<std::uint8_t> DrawBrannSparks() {
    return Alpha(36, 24, [](double x, double y) {
        const bool electrodes = InsideStroke({{2, 4}, {14, 12}}, 1.6, x, y) || InsideStroke({{34, 4}, {22, 12}}, 1.6, x, y);
        bool sparks = false;
        for (int k = 0; k < 5; ++k) {
            const double a = (200 + 35 * k) * M_PI / 180;
            sparks = sparks || InsideStroke({{18 + 3 * std::cos(a), 14 - 3 * std::sin(a)},
                                             {18 + 9 * std::cos(a), 14 - 9 * std::sin(a)}},
                                            0.8, x, y);
        }
        return electrodes || sparks || InsideRing(18, 14, 0, 2, x, y);
    });
}

// The closed padlock at 16 x 16: the Digits screen's channel marker while the knob is locked.
std::vector<std::uint8_t> DrawBrannPadlockSmall() {
    const auto shackle = Arc(8, 6, 3.5, 0, 180, 16);
    return Alpha(16, 16, [&](double x, double y) {
        const bool body = InsideRoundedRect(2, 7, 14, 15, 1.2, x, y) && !InsideRing(8, 11, 0, 1.3, x, y);
        return body || InsideStroke(shackle, 1, x, y) || InsideStroke({{4.5, 6}, {4.5, 8}}, 1, x, y) ||
               InsideStroke({{11.5, 6}, {11.5, 8}}, 1, x, y);
    });
}

std::vector<std::uint8_t> DrawBrannLightGreen() { return Rgb565Disc(12, 0x07E0); }
std::vector<std::uint8_t> DrawBrannLightRed() { return Rgb565Disc(12, 0xF800); }

// An upright cell with its cap and a charge bolt.
std::vector<std::uint8_t> DrawBrannBattery() {
    return Alpha(24, 42, [](double x, double y) {
        const bool shell = InsideRoundedRect(2, 5, 22, 41, 2, x, y) && !InsideRoundedRect(4.5, 7.5, 19.5, 38.5, 1, x, y);
        const bool cap = InsideRoundedRect(8, 1, 16, 5, 0.8, x, y);
        const bool bolt = InsidePolygon({{14, 11}, {8, 24}, {12, 24}, {10, 35}, {17, 20}, {13, 20}}, x, y);
        return shell || cap || bolt;
    });
}

// A rounded pill with "OFF" cut out of it.
std::vector<std::uint8_t> DrawBrannOffPill() {
    return Alpha(60, 22, [](double x, double y) {
        if (!InsideRoundedRect(0.5, 0.5, 59.5, 21.5, 10, x, y)) return false;
        const bool o = InsideRing(18, 11, 3.5, 6, x, y);
        const bool f1 = InsideStroke({{37, 17}, {37, 5}, {31, 5}}, 1.3, x, y) ||
                        InsideStroke({{31, 5}, {28, 5}}, 1.3, x, y) || InsideStroke({{37, 11}, {32, 11}}, 1.3, x, y);
        const bool f2 = InsideStroke({{46, 17}, {46, 5}, {40, 5}}, 1.3, x, y) ||
                        InsideStroke({{46, 11}, {41, 11}}, 1.3, x, y);
        return !(o || f1 || f2);
    });
}

// A gear of eight teeth round a hole: the settings title.
std::vector<std::uint8_t> DrawBrannSettings() {
    return Alpha(16, 16, [](double x, double y) {
        const double r = std::hypot(x - 8, y - 8);
        const double a = std::atan2(y - 8, x - 8);
        const bool tooth = std::cos(8 * a) > 0.3 && r <= 7.5;
        return (r <= 5.8 || tooth) && r >= 2.2;
    });
}

// A pencil: the field being edited.
std::vector<std::uint8_t> DrawBrannEditArrow() {
    return Alpha(16, 16, [](double x, double y) {
        return InsideStroke({{13, 3}, {5, 11}}, 2.2, x, y) || InsidePolygon({{2, 14}, {3, 10}, {6, 13}}, x, y);
    });
}

std::vector<std::uint8_t> DrawBrannPause() {
    return Alpha(16, 16, [](double x, double y) {
        return InsideRoundedRect(3, 2, 7, 14, 0.5, x, y) || InsideRoundedRect(9, 2, 13, 14, 0.5, x, y);
    });
}

std::vector<std::uint8_t> DrawBrannPlay() {
    return Alpha(16, 16, [](double x, double y) { return InsidePolygon({{3, 2}, {14, 8}, {3, 14}}, x, y); });
}
