#pragma once

#include <array>
#include <cstdint>

#include "screens/common/meter_needle_lines.h"

// The tips of a dial's needle for positions 0..99 (upright is 100): a quarter circle of the
// given radius about the pivot, from 45 degrees up in steps of 0.45, computed as the
// instrument does, in single precision apart from the trigonometry.
constexpr int kDrellNeedleTablePoints = 100;
using DrellNeedleTable = std::array<NeedlePoint, kDrellNeedleTablePoints>;

DrellNeedleTable DrellMakeNeedleTable(float radius, float pivotX, float pivotY);

// A Drell dial: every position's line ends at the pivot, the upright one rising from it to
// `uprightTipY`, and a right tip lies at mirrorX - x of its left twin.
constexpr NeedleDial DrellNeedleDial(const NeedlePoint* tips, NeedlePoint pivot, float uprightTipY, float mirrorX) {
    return {.tips = tips,
            .leftHub = pivot,
            .upright = {{pivot.x, uprightTipY}, pivot},
            .mirrorX = mirrorX,
            .rightHub = pivot};
}

// The needle index 0..200 of an output current (uA) on a meter scale (a scale past the
// table read as 0); above 200 for a current past full scale.
std::uint32_t DrellNeedleIndex(std::uint8_t scale, std::uint32_t microamps);
