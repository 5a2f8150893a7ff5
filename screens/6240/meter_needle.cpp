#include "screens/6240/meter_needle.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "gfx/needle_undo.h"

namespace {

struct EndPoint {
    float x;
    float y;
};

constexpr std::int32_t kUpright = 100;
// The meter area's last row: the output panel's frame starts at row 140.
constexpr std::uint16_t kClipRow = 139;
constexpr std::uint16_t kWidth = 5;
constexpr COLORREF kRed = 0x0000FF;

struct RangeScale {
    std::uint32_t multiplier;
    std::uint32_t divisor;
};

// Full scale 50 mA, 250 mA, 500 mA, 2.5 A, 5 A and 10 A.
constexpr std::array<RangeScale, kMeterRangeCount> kRanges = {{{.multiplier = 2, .divisor = 5},
                                                               {.multiplier = 2, .divisor = 25},
                                                               {.multiplier = 1, .divisor = 25},
                                                               {.multiplier = 1, .divisor = 125},
                                                               {.multiplier = 1, .divisor = 250},
                                                               {.multiplier = 1, .divisor = 500}}};

// The tip of positions 0..99 on the left quarter-circle.
std::array<EndPoint, kUpright> MakeEndPoints() {
    std::array<EndPoint, kUpright> points{};
    for (std::size_t p = 0; p < points.size(); ++p) {
        const double angle = (45.0 + 0.45 * static_cast<double>(p)) * std::numbers::pi / 180.0;
        points[p] = {static_cast<float>(159.5 - 220.0 * std::cos(angle)),
                     static_cast<float>(240.0 - 220.0 * std::sin(angle))};
    }
    return points;
}

const std::array<EndPoint, kUpright> kEndPoints = MakeEndPoints();

std::vector<PIXEL_UNDO> g_NeedleUndo;
std::size_t g_NeedleUndoCount = 0;

}  // namespace

std::optional<std::int32_t> Supply6240NeedlePosition(std::uint8_t range, std::uint32_t tenthMilliamps) {
    if (range >= kRanges.size()) return std::nullopt;
    const std::uint64_t position = std::uint64_t{tenthMilliamps} * kRanges[range].multiplier / kRanges[range].divisor;
    return position > kNeedleFullScale ? kNeedleFullScale : static_cast<std::int32_t>(position);
}

void Supply6240ResetNeedle() {
    g_NeedleUndo.clear();
    g_NeedleUndoCount = 0;
}

void Supply6240EraseNeedle() {
    if (g_NeedleUndoCount != 0) GfxRestorePixels(g_NeedleUndo, g_NeedleUndoCount);
    g_NeedleUndoCount = 0;
}

void Supply6240DrawNeedle(std::int32_t position) {
    const std::int32_t p = position < 0 ? 0 : position > kNeedleFullScale ? kNeedleFullScale : position;
    Supply6240EraseNeedle();
    if (p < kUpright) {
        const EndPoint tip = kEndPoints[static_cast<std::size_t>(p)];
        g_NeedleUndoCount = GfxAaThickLineUndoRgb(tip.x, tip.y, 159.5f, 238.5f, kClipRow, kWidth, kRed, g_NeedleUndo);
    } else if (p == kUpright) {
        g_NeedleUndoCount = GfxAaThickLineUndoRgb(159.0f, 20.0f, 159.0f, 160.0f, kClipRow, kWidth, kRed, g_NeedleUndo);
    } else {
        const EndPoint mirrored = kEndPoints[static_cast<std::size_t>(kNeedleFullScale - p)];
        g_NeedleUndoCount = GfxAaThickLineUndoRgb(319.0f - mirrored.x, mirrored.y, 159.0f, 238.0f, kClipRow, kWidth,
                                                  kRed, g_NeedleUndo);
    }
}
