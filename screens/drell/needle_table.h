#pragma once

#include <array>

#include "screens/common/meter_needle_lines.h"

// The tips of a dial's needle for positions 0..99 (upright is 100): a quarter circle of the
// given radius about the pivot, from 45 degrees up in steps of 0.45, computed as the
// instrument does, in single precision apart from the trigonometry.
constexpr int kDrellNeedleTablePoints = 100;
using DrellNeedleTable = std::array<NeedlePoint, kDrellNeedleTablePoints>;

DrellNeedleTable DrellMakeNeedleTable(float radius, float pivotX, float pivotY);
