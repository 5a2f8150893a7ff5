#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/rgb565_colour.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

// The BQN5214D program's own pictures: its logo, the buzzer, the Config keys' arrow and the
// charging frames.

namespace {

Rgb Mix(Rgb ink, Rgb ground, double coverage) {
    return {ground.r + (ink.r - ground.r) * coverage, ground.g + (ink.g - ground.g) * coverage,
            ground.b + (ink.b - ground.b) * coverage};
}

// 18 rows, so the logo ends above the Needle screen's dial and its highest scale labels.
constexpr int kLogoWidth = 72;
constexpr int kLogoHeight = 18;

bool InsideLogoBolt(double x, double y) {
    return InsidePolygon({{15, 2}, {8, 10}, {12, 10}, {10, 16}, {17, 7.5}, {13, 7.5}, {16.5, 2}}, x, y);
}

// Three letters of strokes: B, Q and N.
bool InsideLogoLetters(double x, double y) {
    const double w = 1.2;
    const bool b = InsideStroke({{26, 4}, {26, 14}}, w, x, y) ||
                   InsideStroke({{26, 4}, {31, 4}, {33, 5.5}, {33, 7.5}, {31, 9}, {26, 9}}, w, x, y) ||
                   InsideStroke({{26, 9}, {32, 9}, {34, 10.5}, {34, 12.5}, {32, 14}, {26, 14}}, w, x, y);
    const bool q = InsideRing(45, 9, 3.8, 6, x, y) || InsideStroke({{46.5, 11}, {50.5, 15}}, w, x, y);
    const bool n = InsideStroke({{57, 14}, {57, 4}, {66, 14}, {66, 4}}, w, x, y);
    return b || q || n;
}

constexpr int kFrameWidth = 40;
constexpr int kFrameHeight = 41;
constexpr int kFrameCount = 5;

// A battery standing up, filled with `level` of four green cells.
std::vector<std::uint8_t> ChargingFrame(int level) {
    const GreyImage shell = Supersample(kFrameWidth, kFrameHeight, kSupersample, [](double x, double y) {
        const bool wall = InsideRoundedRect(8, 5, 32, 40, 3, x, y) && !InsideRoundedRect(10.5, 7.5, 29.5, 37.5, 1.5, x, y);
        return wall || InsideRoundedRect(15, 1, 25, 5.5, 1, x, y);
    });
    const GreyImage cells = Supersample(kFrameWidth, kFrameHeight, kSupersample, [level](double x, double y) {
        for (int i = 0; i < level; ++i) {
            const double bottom = 36 - 7.25 * i;
            if (InsideRoundedRect(12, bottom - 5.5, 28, bottom, 1, x, y)) return true;
        }
        return false;
    });
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            Rgb c = Mix({40, 220, 60}, {0, 0, 0}, cells.at(x, y) / 255.0);
            c = Mix({215, 215, 220}, c, shell.at(x, y) / 255.0);
            Append565(bytes, To565(c));
        }
    }
    return bytes;
}

}  // namespace

// A blue badge with a white bolt and the letters, on a clear ground: RGB565 plane, then alpha.
std::vector<std::uint8_t> DrawBqn5214Logo() {
    const GreyImage badge = Supersample(kLogoWidth, kLogoHeight, kSupersample, [](double x, double y) {
        return InsideRoundedRect(0.5, 0.5, kLogoWidth - 0.5, kLogoHeight - 0.5, 4, x, y);
    });
    const GreyImage ink = Supersample(kLogoWidth, kLogoHeight, kSupersample, [](double x, double y) {
        return InsideLogoBolt(x, y) || InsideLogoLetters(x, y);
    });
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < kLogoHeight; ++y) {
        for (int x = 0; x < kLogoWidth; ++x) {
            const Rgb ground = Mix({10, 90, 200}, {30, 150, 255}, static_cast<double>(y) / kLogoHeight);
            Append565(bytes, To565(Mix({255, 255, 255}, ground, ink.at(x, y) / 255.0)));
        }
    }
    bytes.insert(bytes.end(), badge.pixels.begin(), badge.pixels.end());
    return bytes;
}

// A speaker with two sound arcs; the screens cross it out with lines when the beep is off.
std::vector<std::uint8_t> DrawBqn5214Buzzer() {
    const auto near = Arc(8, 8, 4, -45, 45, 12);
    const auto far = Arc(8, 8, 7, -50, 50, 16);
    return Alpha(16, 16, [&](double x, double y) {
        const bool speaker = InsidePolygon({{1, 5.5}, {4, 5.5}, {8, 2}, {8, 14}, {4, 10.5}, {1, 10.5}}, x, y);
        return speaker || InsideStroke(near, 0.8, x, y) || InsideStroke(far, 0.8, x, y);
    });
}

// The Config screen's soft-key arrow, pointing left; the screen turns it down, up or keeps it.
std::vector<std::uint8_t> DrawBqn5214KeyArrow() {
    return Alpha(16, 16, [](double x, double y) {
        const std::vector<Point> head{{8, 2}, {1, 8}, {8, 14}};
        return InsidePolygon(head, x, y) || InsideRoundedRect(7, 6, 15, 10, 0.5, x, y);
    });
}

std::vector<std::uint8_t> DrawBqn5214Charging0() { return ChargingFrame(0); }
std::vector<std::uint8_t> DrawBqn5214Charging1() { return ChargingFrame(1); }
std::vector<std::uint8_t> DrawBqn5214Charging2() { return ChargingFrame(2); }
std::vector<std::uint8_t> DrawBqn5214Charging3() { return ChargingFrame(3); }
std::vector<std::uint8_t> DrawBqn5214Charging4() { return ChargingFrame(kFrameCount - 1); }
