/*
 * Draws the menu icons as coverage maps. Each function describes its picture as a test of whether
 * a point lies inside any of its parts and passes the test to Alpha together with the size in
 * pixels. Frames are made by taking a smaller rounded rectangle out of a larger one, and the bolt,
 * segment digit, speaker and gear are shared by several icons. Coordinates are in pixels with y
 * growing downward, so moving a part means editing the numbers in its test.
 */
#include <cmath>
#include <numbers>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/shapes.h"
#include "tools/lcdgen/supersample.h"

namespace {

// The bolt is defined on a small grid, x from 2.5 to 12.5 and y from 0 to 18, then scaled and
// shifted. At (12.5, 8) with scale 1.3 its tip {4, 18} lands at (17.7, 31.4).
bool InsideBolt(double left, double top, double scale, double x, double y) {
    std::vector<Point> bolt{{7, 0}, {12, 0}, {8.5, 7}, {12.5, 7}, {4, 18}, {6.5, 10}, {2.5, 10}};
    for (Point& p : bolt) p = {left + p.x * scale, top + p.y * scale};
    return InsidePolygon(bolt, x, y);
}

// A seven-segment 8 in a cell of 14 x 24 at (left, top), the segments apart at the corners.
bool InsideSegmentEight(double left, double top, double x, double y) {
    const double u = x - left;
    const double v = y - top;
    // The cell limits are needed because some tests below are open-ended: v >= 21.5 alone would
    // run on beneath the digit.
    if (u < 0 || u >= 14 || v < 0 || v >= 24) return false;
    // Horizontal bars cover u from 3 to 11 and vertical ones stop at 2.5 or start at 11.5, which
    // leaves half a pixel between them at the sides.
    const bool across = u >= 3 && u < 11 && (v < 2.5 || std::fabs(v - 12) < 1.25 || v >= 21.5);
    const bool down = (u < 2.5 || u >= 11.5) && ((v >= 2 && v < 10.5) || (v >= 13.5 && v < 22));
    return across || down;
}

bool InsideSpeaker(double x, double y) {
    const std::vector<Point> cone{{2, 7}, {6, 7}, {11, 2}, {11, 18}, {6, 13}, {2, 13}};
    return InsidePolygon(cone, x, y);
}

}  // namespace

std::vector<std::uint8_t> DrawSupply6240Logo() {
    return Alpha(40, 23, [](double x, double y) {
        // Both rectangles are inset evenly, 0.5 and 2.5 from the edges, so the border is 2 pixels
        // thick all round.
        const bool frame = InsideRoundedRect(0.5, 0.5, 39.5, 22.5, 5, x, y) &&
                           !InsideRoundedRect(2.5, 2.5, 37.5, 20.5, 3, x, y);
        return frame || InsideBolt(11, 2.5, 1.0, x, y) || InsideBolt(20, 2.5, 1.0, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240TileSquare() {
    return Alpha(56, 56, [](double x, double y) { return InsideRoundedRect(0, 0, 56, 56, 9, x, y); });
}

std::vector<std::uint8_t> DrawSupply6240MeterIcon() {
    const auto dial = Arc(20, 30, 17, 20, 160, 32);
    return Alpha(40, 40, [&](double x, double y) {
        // An inner radius of 0 makes the ring a solid disc, used here as the hub that covers the
        // foot of the needle at (20, 30).
        return InsideStroke(dial, 1.8, x, y) || InsideStroke({{20, 30}, {30, 15}}, 1.5, x, y) ||
               InsideRing(20, 30, 0, 3.5, x, y) || InsideStroke({{6, 36}, {34, 36}}, 1.2, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240DigitsIcon() {
    return Alpha(40, 40, [](double x, double y) {
        return InsideSegmentEight(2, 8, x, y) || InsideSegmentEight(21, 8, x, y) || InsideRing(18.5, 30, 0, 1.8, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240WaveIcon() {
    std::vector<Point> wave;
    for (int i = 0; i <= 48; ++i) {
        const double x = 4 + 32.0 * i / 48;
        // One full sine period spans x from 4 to 36. The sine is subtracted so that the first half
        // rises on screen: at i = 12, x is 12 and y is 20 - 11 = 9.
        wave.push_back({x, 20 - 11 * std::sin((x - 4) / 32 * 2 * std::numbers::pi)});
    }
    return Alpha(40, 40, [&](double x, double y) {
        return InsideStroke(wave, 1.8, x, y) || InsideStroke({{3, 4}, {3, 36}, {37, 36}}, 1.0, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240WattMeterIcon() {
    return Alpha(40, 40, [](double x, double y) {
        return InsideRing(20, 20, 15.5, 18.5, x, y) || InsideBolt(12.5, 8, 1.3, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240ChargerIcon() {
    return Alpha(40, 40, [](double x, double y) {
        const bool plug = InsideRoundedRect(10, 10, 30, 26, 3, x, y);
        // The prongs reach down to 11 while the plug starts at 10, so they join without a seam.
        const bool prongs = InsideRoundedRect(13, 2, 17, 11, 1, x, y) || InsideRoundedRect(23, 2, 27, 11, 1, x, y);
        const bool cable = InsideStroke({{20, 26}, {20, 32}, {28, 38}}, 2.0, x, y);
        return plug || prongs || cable;
    });
}

// A gear drawn on a 40 x 40 grid, at `size` pixels square.
std::vector<std::uint8_t> DrawConfigGear(int size) {
    // Maps output pixels back to the 40-unit grid, so the radii below hold for any size: at 64
    // pixels the scale is 0.625 and pixel 32 maps to the centre, 20. The size must not be 0.
    const double scale = 40.0 / size;
    return Alpha(size, size, [scale](double px, double py) {
        const double x = px * scale;
        const double y = py * scale;
        const double r = std::hypot(x - 20, y - 20);
        const double a = std::atan2(y - 20, x - 20);
        // cos(8a) peaks eight times a turn, giving eight teeth. Raising 0.3 makes them narrower;
        // 18 is their outer radius.
        const bool tooth = std::cos(8 * a) > 0.3 && r <= 18;
        // The body fills radii from 6 to 14, the teeth extend it to 18, and the last test cuts the
        // hole through both.
        return (r <= 14 || tooth) && r >= 6;
    });
}

std::vector<std::uint8_t> DrawSupply6240ConfigIcon() { return DrawConfigGear(40); }

std::vector<std::uint8_t> DrawDrellConfigGear() { return DrawConfigGear(64); }

std::vector<std::uint8_t> DrawSupply6240BuzzerOn() {
    const auto near = Arc(12, 10, 5, -45, 45, 12);
    const auto far = Arc(12, 10, 9, -50, 50, 16);
    return Alpha(24, 20, [&](double x, double y) {
        return InsideSpeaker(x, y) || InsideStroke(near, 1.0, x, y) || InsideStroke(far, 1.0, x, y);
    });
}

std::vector<std::uint8_t> DrawSupply6240BuzzerOff() {
    return Alpha(24, 20, [](double x, double y) {
        // The two strokes form a cross in the space to the right of the cone, which ends at x =
        // 11.
        return InsideSpeaker(x, y) || InsideStroke({{14, 6}, {22, 14}}, 1.1, x, y) ||
               InsideStroke({{14, 14}, {22, 6}}, 1.1, x, y);
    });
}

// The outline of the instrument that frames the no-link marks on the menu.
std::vector<std::uint8_t> DrawSupply6240MenuDevice() {
    return Alpha(84, 100, [](double x, double y) {
        const bool body = InsideRoundedRect(0, 0, 84, 100, 8, x, y) && !InsideRoundedRect(3, 3, 81, 97, 6, x, y);
        const bool knobs = InsideRing(22, 90, 0, 3, x, y) || InsideRing(62, 90, 0, 3, x, y);
        return body || knobs;
    });
}

// A screen frame with its cable; the 36 x 36 mark sits inside it at (6, 18).
std::vector<std::uint8_t> DrawNoLinkIcon64x65() {
    return Alpha(64, 65, [](double x, double y) {
        // The opening runs from 4 to 45 across and 16 to 57 down. A 36-pixel mark at (6, 18) ends
        // at 42 and 54, which leaves 2 pixels before it and 3 after.
        const bool frame = InsideRoundedRect(1, 13, 48, 60, 5, x, y) && !InsideRoundedRect(4, 16, 45, 57, 3, x, y);
        const bool cable = InsideStroke({{48, 48}, {55, 48}, {55, 8}, {60, 8}}, 1.5, x, y);
        return frame || cable || InsideRoundedRect(57, 3, 63, 13, 1.5, x, y);
    });
}

// A plug crossed out.
std::vector<std::uint8_t> DrawNoLinkIcon36x36() {
    return Alpha(36, 36, [](double x, double y) {
        const bool plug = InsideRoundedRect(10, 12, 26, 26, 3, x, y) || InsideRoundedRect(12, 5, 15, 13, 1, x, y) ||
                          InsideRoundedRect(21, 5, 24, 13, 1, x, y) || InsideStroke({{18, 26}, {18, 32}}, 1.5, x, y);
        // The slash is joined to the plug by an or, so where it crosses the body it merges with it
        // and shows only outside.
        return plug || InsideStroke({{5, 31}, {31, 5}}, 2.0, x, y);
    });
}
