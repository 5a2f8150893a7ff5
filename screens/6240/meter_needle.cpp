/*
 * Turns the output current into a needle position by the scale of the range, and keeps the one
 * needle that drawing, erasing and resetting share. Reset it when the panel has been repainted
 * without an erase, or the next draw puts stale pixels back.
 */
#include "screens/6240/meter_needle.h"

#include <array>

#include "screens/common/undo_needle.h"

namespace {

// The meter area's last row: the output panel's frame starts at row 140.
constexpr UndoNeedleStyle kStyle = {.limitRow = 139, .width = 5, .colour = 0x0000FF};

// The position is current * multiplier / divisor, rounded down, with full scale giving 200: in the
// 2.5 A range, 25000 / 125 = 200, and 1.2 A gives 12000 / 125 = 96.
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

UndoNeedle g_Needle;

}  // namespace

std::optional<std::int32_t> Supply6240NeedlePosition(std::uint8_t range, std::uint32_t tenthMilliamps) {
    if (range >= kRanges.size()) return std::nullopt;
    // Widened to 64 bits first, as doubling a large current could overflow 32. A current above the
    // range is then held at 200.
    const std::uint64_t position = std::uint64_t{tenthMilliamps} * kRanges[range].multiplier / kRanges[range].divisor;
    return position > kNeedleFullScale ? kNeedleFullScale : static_cast<std::int32_t>(position);
}

void Supply6240ResetNeedle() { g_Needle.reset(); }

void Supply6240EraseNeedle() { g_Needle.erase(); }

void Supply6240DrawNeedle(std::int32_t position) { g_Needle.draw(MeterNeedleLine(position), kStyle); }
