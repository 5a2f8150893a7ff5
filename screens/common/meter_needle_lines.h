#pragma once

#include <cstdint>

// Where the power supplies' meter needles lie: positions 0..200 over a dial whose centre is
// at (159.5, 240), 100 upright. Positions 0..99 run from their tip on the left quarter-circle
// to the hub; 101..200 mirror a left tip to x = 319 - x and end at a hub one pixel over.
constexpr std::int32_t kMeterNeedleUpright = 100;
constexpr std::int32_t kMeterNeedleFullScale = 200;

struct NeedlePoint {
    float x;
    float y;
};

struct NeedleLine {
    NeedlePoint from;  // the tip
    NeedlePoint to;    // the hub, or the foot of the upright line
};

// Tip p (0..99): (159.5 - 220 cos a, 240 - 220 sin a), a = 45 + 0.45 p degrees.
NeedlePoint MeterNeedleTip(std::int32_t position);

// The line of a position taken as 0..200.
NeedleLine MeterNeedleLine(std::int32_t position);
