/*
 * Chooses the meter's range, turns a current into a needle position and draws what names the range
 * on the dial. The largest recent sample selects a row of the scale table, and the same row number
 * then selects the scaling, the labels and the unit. Nothing here remembers the range; callers
 * pass it in.
 */
#include "screens/bqn5214/needle_range.h"

#include <algorithm>
#include <array>

#include "gfx/image_record.h"
#include "lcd/panel.h"
#include "lcd/shared_readings.h"
#include "screens/bqn5214/ink_on_white.h"
#include "screens/bqn5214/palette.h"
#include "screens/common/meter_range_labels.h"

namespace bqn5214 {

namespace {

// Must equal the ring length the sampling code wraps at, whose last index is 6399.
constexpr std::size_t kRingSize = 6400;
constexpr std::size_t kNewestCount = 8;

struct RangeScale {
    std::uint32_t largestUpTo;  // mA
    std::uint32_t multiplier;
    std::uint32_t divisor;
};

// Each factor brings its range's limit to position 200: 250 * 4 / 5 and 2500 * 2 / 25 both give
// 200. The last row reaches 200 at 10000, and its limit admits any value, which ends the search in
// RangeForLargest.
constexpr std::array<RangeScale, kMeterRangeCount> kRanges = {{
    {.largestUpTo = 50, .multiplier = 4, .divisor = 1},
    {.largestUpTo = 250, .multiplier = 4, .divisor = 5},
    {.largestUpTo = 500, .multiplier = 2, .divisor = 5},
    {.largestUpTo = 2500, .multiplier = 2, .divisor = 25},
    {.largestUpTo = 5000, .multiplier = 1, .divisor = 25},
    {.largestUpTo = 0xFFFFFFFFu, .multiplier = 1, .divisor = 50},
}};

}  // namespace

// Limits are inclusive: 50 stays in range 0 and 51 goes to range 1.
std::uint8_t RangeForLargest(std::uint32_t milliamps) {
    std::uint8_t range = 0;
    while (milliamps > kRanges[range].largestUpTo) ++range;
    return range;
}

// A rise counts at once, while a fall shows only when the larger sample has left the eight.
std::uint32_t LargestOfNewestEight(std::uint16_t newest) {
    std::uint32_t largest = 0;
    for (std::size_t back = 0; back < kNewestCount; ++back) {
        // Adding the ring size first keeps the unsigned difference from passing below 0: newest 2,
        // five back, gives 6397.
        largest = std::max<std::uint32_t>(largest, g_WaveSamples16[(newest + kRingSize - back) % kRingSize]);
    }
    return largest;
}

std::uint32_t NeedlePositionFor(std::uint8_t range, std::uint32_t milliamps) {
    const RangeScale& scale = kRanges[std::min<std::size_t>(range, kRanges.size() - 1)];
    // Multiplies before dividing, in 64 bits so that the product cannot overflow: 123 in range 1
    // gives 492 / 5 = 98.
    const std::uint64_t position = std::uint64_t{milliamps} * scale.multiplier / scale.divisor;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(position, 0xFFFFFFFFu));
}

void DrawRangeLabels(std::uint8_t range) {
    const MeterRangeLabels* labels = MeterLabelsOf(range);
    if (labels == nullptr) return;
    for (const MeterRangeLabel& label : *labels) DrawInkOnWhite(label.x, label.y, label.image, InkSide::kAsStored);
}

// Clears each label's full image area, with the size read from the image itself.
void RemoveRangeLabels(std::uint8_t range) {
    const MeterRangeLabels* labels = MeterLabelsOf(range);
    if (labels == nullptr) return;
    for (const MeterRangeLabel& label : *labels) {
        const ImageRecordHeader header = ReadImageRecordHeader(label.image);
        LcdFill565(label.x, label.y, header.width, header.height, kWhite);
    }
}

void DrawRangeUnit(std::uint8_t range) {
    DrawInkOnWhite(kMeterUnitX, kMeterUnitY, MeterUnitOf(range), InkSide::kAsStored);
    // The bar fills the bottom four rows, 100 to 103, of the unit's 24-row box.
    LcdFill565(kUnitLeft, 100, kUnitWidth, 4, kBlack);
}

}  // namespace bqn5214
