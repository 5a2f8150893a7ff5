#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/lcdgen/drawing_functions.h"
#include "tools/lcdgen/supersample.h"
#include "tools/lcdgen/table_functions.h"

namespace {

// Where each sprite lies in the 150 x 150 box around the ring centre, from the top
// (sprite 0) to the left horizontal (sprite 12).
constexpr SEGMENT_SPRITE kPlaces[kSegmentSpriteCount] = {
    {73, 0, 4, 13},  {63, 1, 5, 13},  {54, 3, 6, 12},  {45, 6, 7, 12},   {37, 10, 8, 12}, {28, 15, 10, 12}, {21, 22, 11, 10},
    {15, 29, 11, 9}, {10, 37, 11, 8}, {5, 46, 12, 7},  {2, 55, 13, 6},   {0, 64, 13, 5},  {0, 74, 13, 4},
};

constexpr double kStepDegrees = 360.0 / 48;
constexpr double kThickness = 3.0;
constexpr double kLongest = 13.0;
constexpr double kFade = 1.5;  // box filter width: edges fade over about a pixel and a half

// A bar along the ring's radius at the sprite's angle, centred in its box and as long as
// the box allows.
GreyImage Bar(int index, int w, int h) {
    const double phi = (90.0 + kStepDegrees * index) * std::numbers::pi / 180.0;
    const double ux = std::cos(phi);  // outwards along the radius, y down
    const double uy = -std::sin(phi);
    double length = kLongest;
    if (std::abs(ux) > 1e-9) length = std::min(length, (w - kThickness * std::abs(uy)) / std::abs(ux));
    if (std::abs(uy) > 1e-9) length = std::min(length, (h - kThickness * std::abs(ux)) / std::abs(uy));
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    return SupersampleWide(w, h, kSupersample, kFade, [&](double x, double y) {
        const double along = (x - cx) * ux + (y - cy) * uy;
        const double across = (x - cx) * -uy + (y - cy) * ux;
        return std::abs(along) <= length / 2 && std::abs(across) <= kThickness / 2;
    });
}

}  // namespace

std::vector<std::uint8_t> SegmentSprites() {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < kSegmentSpriteCount; ++i) {
        const SEGMENT_SPRITE& place = kPlaces[i];
        const std::size_t start = bytes.size();
        bytes.insert(bytes.end(), {place.dx, place.dy, place.width, place.height});
        const GreyImage bar = Bar(static_cast<int>(i), place.width, place.height);
        bytes.insert(bytes.end(), bar.pixels.begin(), bar.pixels.end());
        bytes.resize(start + SegmentSpriteRecordSize(place.width, place.height), 0);
    }
    return bytes;
}
