#include "screens/6240/meter_needle.h"

#include <array>
#include <vector>

#include "gfx/needle_undo.h"
#include "screens/common/meter_needle_lines.h"

namespace {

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
    const NeedleLine line = MeterNeedleLine(p);
    g_NeedleUndoCount = GfxAaThickLineUndoRgb(line.from.x, line.from.y, line.to.x, line.to.y, kClipRow, kWidth, kRed,
                                              g_NeedleUndo);
}
