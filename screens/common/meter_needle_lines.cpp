/*
 * Turns a needle position into the two ends of a line. Only the left half's tips are computed,
 * once at start-up, and the right half is mirrored from them.
 */
#include "screens/common/meter_needle_lines.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

std::array<NeedlePoint, kMeterNeedleUpright> MakeTips() {
    std::array<NeedlePoint, kMeterNeedleUpright> points{};
    for (std::size_t p = 0; p < points.size(); ++p) {
        // Position 0 lies at 45 degrees and 99 at 89.55, so the upright needle is not in this
        // table and has its own line in the dial.
        const double angle = (45.0 + 0.45 * static_cast<double>(p)) * std::numbers::pi / 180.0;
        points[p] = {static_cast<float>(159.5 - 220.0 * std::cos(angle)),
                     static_cast<float>(240.0 - 220.0 * std::sin(angle))};
    }
    return points;
}

// May be filled only at start-up, so another file's static initialiser must not count on these
// values.
const std::array<NeedlePoint, kMeterNeedleUpright> kTips = MakeTips();

const NeedleDial kSupplyDial = {.tips = kTips.data(),
                                .leftHub = {159.5f, 238.5f},
                                .upright = {{159.0f, 20.0f}, {159.0f, 160.0f}},
                                .mirrorX = 319.0f,
                                .rightHub = {159.0f, 238.0f}};

}  // namespace

NeedleLine DialNeedleLine(const NeedleDial& dial, std::int32_t position) {
    const std::int32_t p = position < 0 ? 0 : position > kMeterNeedleFullScale ? kMeterNeedleFullScale : position;
    if (p < kMeterNeedleUpright) return {dial.tips[p], dial.leftHub};
    if (p == kMeterNeedleUpright) return dial.upright;
    // 101 takes tip 99 and 200 takes tip 0, so the index stays within 0..99.
    const NeedlePoint left = dial.tips[kMeterNeedleFullScale - p];
    return {{dial.mirrorX - left.x, left.y}, dial.rightHub};
}

NeedlePoint MeterNeedleTip(std::int32_t position) {
    // Upright and everything beyond it give tip 99, the last one held.
    const std::int32_t p = position < 0 ? 0 : position >= kMeterNeedleUpright ? kMeterNeedleUpright - 1 : position;
    return kTips[static_cast<std::size_t>(p)];
}

NeedleLine MeterNeedleLine(std::int32_t position) { return DialNeedleLine(kSupplyDial, position); }
