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

// What lies under a position: a major tick k (within 2 of 20 k), a minor tick (within 1 of a
// multiple of 5), or nothing.
struct MeterMark {
    enum class Kind : std::uint8_t { kNone, kMajor, kMinor } kind;
    std::int32_t index;  // the major tick k, or the minor tick's position
};
MeterMark KalderCableMarkAt(std::int32_t position);

// The scale label to redraw under a current (k = v / (F / 32); label j for k = 4j - 1 .. 4j + 1),
// or -1.
std::int32_t KalderCableLabelNear(std::uint16_t milliAmps);

void KalderCableMeterScale();
void KalderCableScaleLabel(std::int32_t label);

// The needle at a current, red, or black when erasing; after an erase the mark it covered
// and the DC mark by the hub are repaired. The label near it and, while the needle crosses
// it (positions 60..99), the unit are redrawn either way.
void KalderCableNeedle(std::uint16_t milliAmps, bool erase);
