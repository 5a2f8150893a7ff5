#pragma once

#include <cstdint>

// The standard GUI's half-circle meter about the hub (120, 138): 160 needle positions over
// 180 degrees, position p < 80 on the left half at table point p, p >= 80 on the right half
// at table point 160 - p.

// The range g_MeterScale selects, 0 for a value past the four.
std::uint8_t KalderCableRange();

// The full scale of the range g_MeterScale selects: 4000, 1280, 640 or 320 mA.
std::uint16_t KalderCableFullScale();

// The needle position of a current: v x 160 / F, the current clamped to F.
std::int32_t KalderCableNeedlePosition(std::uint16_t milliAmps);

// What an erased needle at a position may have cut: the major tick k within 4 positions of
// 20 k, the minor tick within 1 position of a multiple of 5 (not of 20), each kNone when there
// is none.
struct MeterMarks {
    static constexpr std::int32_t kNone = -1;
    std::int32_t major = kNone;
    std::int32_t minor = kNone;  // the minor tick's position
};
MeterMarks KalderCableMarksAt(std::int32_t position);

// The scale label to redraw under a current (k = v / (F / 32); label j for k = 4j - 1 .. 4j + 1),
// or -1.
std::int32_t KalderCableLabelNear(std::uint16_t milliAmps);

void KalderCableMeterScale();
void KalderCableScaleLabel(std::int32_t label);

// The needle at a current, red, or black when erasing; after an erase the marks it covered,
// the DC mark by the hub and the labels beside it are repaired. A drawn needle redraws the
// label near it. While the needle crosses it (positions 60..99) the unit is redrawn either way.
void KalderCableNeedle(std::uint16_t milliAmps, bool erase);
