#include "screens/6240/meter_needle.h"

#include <array>
#include <cmath>
#include <numbers>

#include "screens/common/undo_needle.h"

namespace {

constexpr std::int32_t kUpright = 100;

struct RangeScale {
    std::uint32_t multiplier;
    std::uint32_t divisor;
};

// Full scale 50 mA, 250 mA, 500 mA, 2.5 A, 5 A and 10 A.
constexpr std::array<RangeScale, kMeterRangeCount> kRanges = {{{2, 5}, {2, 25}, {1, 25}, {1, 125}, {1, 250}, {1, 500}}};

// The tip of positions 0..99 on the left quarter-circle.
std::array<NeedlePoint, kUpright> MakeTips() {
    std::array<NeedlePoint, kUpright> points{};
    for (std::size_t p = 0; p < points.size(); ++p) {
        const double angle = (45.0 + 0.45 * static_cast<double>(p)) * std::numbers::pi / 180.0;
        points[p] = {static_cast<float>(159.5 - 220.0 * std::cos(angle)),
                     static_cast<float>(240.0 - 220.0 * std::sin(angle))};
    }
    return points;
}

const std::array<NeedlePoint, kUpright> kTips = MakeTips();

// A red needle 5 wide; the meter area's last row is 139, as the output panel's frame starts at 140.
const UndoNeedleShape kShape = {
    .tips = kTips.data(),
    .upright = kUpright,
    .pivot = {159.5f, 238.5f},
    .uprightTip = {159.0f, 20.0f},
    .uprightFoot = {159.0f, 160.0f},
    .mirrorX = 319.0f,
    .mirroredPivot = {159.0f, 238.0f},
    .limitRow = 139,
    .width = 5,
    .colour = 0x0000FF,
};

UndoNeedle g_Needle;

}  // namespace

std::optional<std::int32_t> Supply6240NeedlePosition(std::uint8_t range, std::uint32_t tenthMilliamps) {
    if (range >= kRanges.size()) return std::nullopt;
    const std::uint64_t position = std::uint64_t{tenthMilliamps} * kRanges[range].multiplier / kRanges[range].divisor;
    return position > kNeedleFullScale ? kNeedleFullScale : static_cast<std::int32_t>(position);
}

void Supply6240ResetNeedle() { g_Needle.reset(); }

void Supply6240EraseNeedle() { g_Needle.erase(); }

void Supply6240DrawNeedle(std::int32_t position) { g_Needle.draw(kShape, position); }
