#include <cmath>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/rgb565_colour.h"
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

namespace {

constexpr double kPi = 3.14159265358979323846;

// Four flame tongues, pointed at the top and round at the bottom; the phase moves their
// tips and sways them.
std::vector<std::uint8_t> FlameFrame(int phase) {
    return Alpha(56, 18, [phase](double x, double y) {
        for (int k = 0; k < 4; ++k) {
            const double height = 13 + 3 * std::sin((k + phase) * kPi / 2);
            const double top = 17.5 - height;
            if (y < top) continue;
            const double t = (y - top) / height;  // 0 at the tip, 1 at the bottom
            const double body = 6 * std::pow(std::min(t, 0.8) / 0.8, 1.4);
            const double half = t <= 0.8 ? body : body * std::sqrt(1 - std::pow((t - 0.8) / 0.2, 2));
            const double sway = 3 * (1 - t) * (1 - t) * std::sin((k + phase) * 1.3);
            if (std::abs(x - (7 + 14 * k) - sway) <= half) return true;
        }
        return false;
    });
}

// Three rising waves of heat; the phase shifts them up the cell.
std::vector<std::uint8_t> HeatingFrame(int phase) {
    return Alpha(32, 16, [phase](double x, double y) {
        for (int k = 0; k < 3; ++k) {
            const double centre = 6 + 10 * k + 2 * std::sin((y + 5 * phase) * kPi / 6);
            if (std::abs(x - centre) <= 1.3 && y >= 1 && y <= 15) return true;
        }
        return false;
    });
}

// A radial bar of the heater and air gauges, turned towards the dial's centre.
std::vector<std::uint8_t> GaugeSegment(int segment) {
    const double angle = (-36 + 7.2 * segment) * kPi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Alpha(24, 14, [c, s](double x, double y) {
        const double dx = x - 12;
        const double dy = y - 7;
        const double along = dx * c - dy * s;
        const double across = dx * s + dy * c;
        return std::abs(along) <= 10 && std::abs(across) <= 3.5;
    });
}

}  // namespace

// The fan: four curved blades round a hub; the screens turn it by orientation.
std::vector<std::uint8_t> DrawHotAir617Fan() {
    return Alpha(24, 24, [](double x, double y) {
        const double r = std::hypot(x - 12, y - 12);
        if (r <= 2.5) return true;
        if (r > 11) return false;
        const double a = std::atan2(y - 12, x - 12) - 0.05 * r;
        return std::cos(4 * a) > 0.5 - 0.015 * r;
    });
}

std::vector<std::uint8_t> DrawHotAir617Flame0() { return FlameFrame(0); }
std::vector<std::uint8_t> DrawHotAir617Flame1() { return FlameFrame(1); }
std::vector<std::uint8_t> DrawHotAir617Flame2() { return FlameFrame(2); }
std::vector<std::uint8_t> DrawHotAir617Flame3() { return FlameFrame(3); }

std::vector<std::uint8_t> DrawHotAir617Heating0() { return HeatingFrame(0); }
std::vector<std::uint8_t> DrawHotAir617Heating1() { return HeatingFrame(1); }
std::vector<std::uint8_t> DrawHotAir617Heating2() { return HeatingFrame(2); }

// A padlock: the shackle over the body with a key hole.
std::vector<std::uint8_t> DrawHotAir617Lock() {
    return Alpha(16, 28, [](double x, double y) {
        const bool shackle = y <= 12 && InsideRing(8, 9, 3.5, 6, x, y);
        const bool body = x >= 1 && x <= 15 && y >= 12 && y <= 26;
        const bool hole = std::hypot(x - 8, y - 18) <= 2 || (std::abs(x - 8) <= 0.9 && y >= 18 && y <= 23);
        return shackle || (body && !hole);
    });
}

// The status sign: the gun resting in its holder.
std::vector<std::uint8_t> DrawHotAir617Status() {
    return Alpha(64, 50, [](double x, double y) {
        const bool body = InsideStroke({{8, 14}, {46, 14}}, 7, x, y);
        const bool nozzle = InsideStroke({{46, 14}, {58, 14}}, 4, x, y);
        const bool grip = InsideStroke({{20, 20}, {16, 38}}, 5, x, y);
        const bool holder = InsideStroke({{4, 44}, {60, 44}}, 2.5, x, y) || InsideStroke({{40, 22}, {44, 44}}, 2, x, y);
        return body || nozzle || grip || holder;
    });
}

std::vector<std::uint8_t> DrawHotAir617GaugeSegment0() { return GaugeSegment(0); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment1() { return GaugeSegment(1); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment2() { return GaugeSegment(2); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment3() { return GaugeSegment(3); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment4() { return GaugeSegment(4); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment5() { return GaugeSegment(5); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment6() { return GaugeSegment(6); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment7() { return GaugeSegment(7); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment8() { return GaugeSegment(8); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment9() { return GaugeSegment(9); }
std::vector<std::uint8_t> DrawHotAir617GaugeSegment10() { return GaugeSegment(10); }

// The thermometer beside the set and external temperature labels.
std::vector<std::uint8_t> DrawHotAir617ThermoSign() {
    return Alpha(12, 16, [](double x, double y) {
        const bool stem = InsideStroke({{6, 2}, {6, 10}}, 2, x, y);
        const bool bulb = std::hypot(x - 6, y - 12.5) <= 3.2;
        return stem || bulb;
    });
}

// The set screen's badge: an orange plate with a white gun over it, on a clear ground (the
// RGB565 plane, then alpha).
std::vector<std::uint8_t> DrawHotAir617SetBadge() {
    constexpr int kWidth = 116;
    constexpr int kHeight = 44;
    const GreyImage plate = Supersample(kWidth, kHeight, kSupersample, [](double x, double y) {
        return InsideRoundedRect(0.5, 0.5, kWidth - 0.5, kHeight - 0.5, 10, x, y);
    });
    const GreyImage ink = Supersample(kWidth, kHeight, kSupersample, [](double x, double y) {
        const bool body = InsideStroke({{20, 16}, {80, 16}}, 7, x, y);
        const bool nozzle = InsideStroke({{80, 16}, {98, 16}}, 4, x, y);
        const bool grip = InsideStroke({{36, 22}, {32, 38}}, 5, x, y);
        return body || nozzle || grip;
    });
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double t = static_cast<double>(y) / kHeight;
            const Rgb ground{230 - 40 * t, 110 - 50 * t, 20};
            const double a = ink.at(x, y) / 255.0;
            Append565(bytes, To565({255 * a + ground.r * (1 - a), 255 * a + ground.g * (1 - a), 255 * a + ground.b * (1 - a)}));
        }
    }
    bytes.insert(bytes.end(), plate.pixels.begin(), plate.pixels.end());
    return bytes;
}

// The set screen's thermometer beside the gun temperature.
std::vector<std::uint8_t> DrawHotAir617SetThermometer() {
    return Alpha(24, 16, [](double x, double y) {
        const bool stem = InsideStroke({{3, 8}, {15, 8}}, 2.5, x, y);
        const bool bulb = std::hypot(x - 18, y - 8) <= 4.5;
        return stem || bulb;
    });
}

// The set screen's fan beside the air.
std::vector<std::uint8_t> DrawHotAir617SetFan() {
    return Alpha(24, 16, [](double x, double y) {
        const double r = std::hypot(x - 12, y - 8);
        if (r <= 2) return true;
        if (r > 7.5) return false;
        const double a = std::atan2(y - 8, x - 12) + 0.08 * r;
        return std::cos(3 * a) > 0.4;
    });
}

// The degrees-Celsius sign after the large temperature.
std::vector<std::uint8_t> DrawHotAir617DegreeC() {
    return Alpha(32, 40, [](double x, double y) {
        const bool ring = InsideRing(6, 6, 2.5, 5, x, y);
        const double r = std::hypot(x - 21, y - 24);
        const double a = std::atan2(y - 24, x - 21) * 180 / kPi;
        const bool letter = r >= 7 && r <= 11 && (a < -40 || a > 40);
        return ring || letter;
    });
}

// The set screen's four key signs: up, down, minus and plus.
std::vector<std::uint8_t> DrawHotAir617SetUp() {
    return Alpha(16, 16, [](double x, double y) { return InsidePolygon({{8, 2}, {15, 13}, {1, 13}}, x, y); });
}

std::vector<std::uint8_t> DrawHotAir617SetDown() {
    return Alpha(16, 16, [](double x, double y) { return InsidePolygon({{1, 3}, {15, 3}, {8, 14}}, x, y); });
}

std::vector<std::uint8_t> DrawHotAir617SetMinus() {
    return Alpha(16, 16, [](double x, double y) { return InsideStroke({{2, 8}, {14, 8}}, 1.6, x, y); });
}

std::vector<std::uint8_t> DrawHotAir617SetPlus() {
    return Alpha(16, 16, [](double x, double y) {
        return InsideStroke({{2, 8}, {14, 8}}, 1.6, x, y) || InsideStroke({{8, 2}, {8, 14}}, 1.6, x, y);
    });
}
