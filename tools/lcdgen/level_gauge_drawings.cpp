#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/rgb565_colour.h"
#include "tools/lcdgen/supersample.h"

namespace {

// The gauge is a battery-like tube: a metal wall four pixels thick around a chamber, a
// terminal nub on the frame top, white (the blitter's key) outside.
constexpr int kWidth = 60;
constexpr int kWall = 4;
constexpr std::uint16_t kKey = 0xFFFF;

// Wall colours from the outer edge inwards: a dark rim, a highlight, then darker metal.
constexpr std::array<Rgb, kWall> kWallRings{{{70, 72, 80}, {210, 212, 220}, {165, 168, 178}, {105, 108, 118}}};
constexpr Rgb kChamber{44, 46, 56};

// A cylinder's light: brightest a little left of the middle of the chamber.
Rgb Shaded(Rgb base, int x) {
    const double t = (x - kWall + 0.5) / (kWidth - 2 * kWall);
    const double light = 0.55 + 0.45 * std::sin(std::numbers::pi * std::pow(t, 0.8));
    return {base.r * light, base.g * light, base.b * light};
}

std::vector<std::uint8_t> Bytes565(const std::vector<std::uint16_t>& pixels) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint16_t p : pixels) Append565(bytes, p);
    return bytes;
}

std::vector<std::uint8_t> Slice(Rgb fill) {
    std::vector<std::uint16_t> row;
    for (int x = 0; x < kWidth; ++x) {
        const int ring = std::min(x, kWidth - 1 - x);
        row.push_back(ring < kWall ? To565(kWallRings[static_cast<std::size_t>(ring)]) : To565(Shaded(fill, x)));
    }
    return Bytes565(row);
}

// Largest inset (up to kWall) at which the pixel centre still lies in the rounded outline.
int Ring(double left, double top, double right, double bottom, double radius, int x, int y) {
    int ring = -1;
    for (int k = 0; k <= kWall; ++k) {
        const double r = std::max(radius - k, 0.5);
        if (!InsideRoundedRect(left + k, top + k, right - k, bottom - k, r, x + 0.5, y + 0.5)) break;
        ring = k;
    }
    return ring;
}

struct Outline {
    double left, top, right, bottom, radius;
};

// A frame piece: key outside the outlines, wall rings inside, `inner` in the chamber.
std::vector<std::uint8_t> Frame(int height, const Outline& shell, const Outline* nub, int nubRows, Rgb inner) {
    const Shape outside = [&](double x, double y) {
        return InsideRoundedRect(shell.left, shell.top, shell.right, shell.bottom, shell.radius, x, y) ||
               (nub && InsideRoundedRect(nub->left, nub->top, nub->right, nub->bottom, nub->radius, x, y));
    };
    const GreyImage coverage = Supersample(kWidth, height, kSupersample, outside);
    std::vector<std::uint16_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (coverage.at(x, y) < 128) {
                pixels.push_back(kKey);
                continue;
            }
            const Outline& part = nub && y < nubRows ? *nub : shell;
            const int ring = std::max(Ring(part.left, part.top, part.right, part.bottom, part.radius, x, y), 0);
            pixels.push_back(ring < kWall ? To565(kWallRings[static_cast<std::size_t>(ring)]) : To565(Shaded(inner, x)));
        }
    }
    return Bytes565(pixels);
}

constexpr Rgb kLow{225, 40, 30};
constexpr Rgb kLowSurface{255, 150, 120};
constexpr Rgb kNormal{40, 200, 70};
constexpr Rgb kNormalSurface{170, 255, 170};

}  // namespace

std::vector<std::uint8_t> DrawLevelGaugeTop() {
    const Outline shell{0, 4, kWidth, 100, 6};
    const Outline nub{20, 0, 40, 8, 2};
    return Frame(11, shell, &nub, 4, kChamber);
}

std::vector<std::uint8_t> DrawLevelGaugeBottom() {
    const Outline shell{0, -100, kWidth, 6, 5};
    return Frame(6, shell, nullptr, 0, kWallRings[kWall - 1]);
}

std::vector<std::uint8_t> DrawLevelSliceEmpty() { return Slice(kChamber); }
std::vector<std::uint8_t> DrawLevelSliceLow() { return Slice(kLow); }
std::vector<std::uint8_t> DrawLevelSliceLowTop() { return Slice(kLowSurface); }
std::vector<std::uint8_t> DrawLevelSliceNormal() { return Slice(kNormal); }
std::vector<std::uint8_t> DrawLevelSliceNormalTop() { return Slice(kNormalSurface); }
