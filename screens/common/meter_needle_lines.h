#pragma once

#include <cstdint>

// Where the power supplies' meter needles lie: positions 0..200 over a dial, 100 upright.
// Positions 0..99 run from their tip on the left quarter-circle to the hub; 101..200 mirror a
// left tip about the dial's middle and end at the right-hand hub.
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

// One dial's geometry: its left tips, the hubs and the upright line, as the instrument keeps them.
struct NeedleDial {
    const NeedlePoint* tips;  // positions 0..99
    NeedlePoint leftHub;
    NeedleLine upright;
    float mirrorX;  // a right tip lies at mirrorX - x of its left twin
    NeedlePoint rightHub;
};

// The line of a position taken as 0..200.
NeedleLine DialNeedleLine(const NeedleDial& dial, std::int32_t position);

// The 480 x 320 supplies' dial, centred at (159.5, 240). Tip p (0..99):
// (159.5 - 220 cos a, 240 - 220 sin a), a = 45 + 0.45 p degrees.
NeedlePoint MeterNeedleTip(std::int32_t position);
NeedleLine MeterNeedleLine(std::int32_t position);
