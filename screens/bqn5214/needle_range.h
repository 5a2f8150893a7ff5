#pragma once

#include <cstdint>

// The Needle screen's self-chosen current range: chosen from the largest of the newest eight
// samples, applied to the current, and shown by five scale labels, the unit and its bar.
namespace bqn5214 {

// The unit image and the bar under it: (148,80) to (171,103).
constexpr std::uint16_t kUnitLeft = 148;
constexpr std::uint16_t kUnitTop = 80;
constexpr std::uint16_t kUnitWidth = 24;
constexpr std::uint16_t kUnitHeight = 24;

// 0: up to 50 mA, 1: 250 mA, 2: 500 mA, 3: 2.5 A, 4: 5 A, 5: above.
std::uint8_t RangeForLargest(std::uint32_t milliamps);

// The largest of the sample at `newest` and the seven before it (the index before 0 is 6399).
std::uint32_t LargestOfNewestEight(std::uint16_t newest);

// The needle position of the current in the range; past 200 it is drawn at 200.
std::uint32_t NeedlePositionFor(std::uint8_t range, std::uint32_t milliamps);

void DrawRangeLabels(std::uint8_t range);
void RemoveRangeLabels(std::uint8_t range);
void DrawRangeUnit(std::uint8_t range);

}  // namespace bqn5214
