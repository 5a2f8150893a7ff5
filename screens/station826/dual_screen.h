#pragma once

#include <cstdint>

// Both irons' temperature curves over the last 42 readings; returns 0 on F1.
std::int32_t Station826DualScreen();

namespace station826 {

void Station826DrawDualLayout();
void Station826DrawCurveGrid();
void Station826DrawCurves();
void Station826DualUpdate();

constexpr int kGridTop = 28;
constexpr int kGridBottom = 196;

// The row a temperature plots at: 600 degrees at the grid's top, 0 at its bottom.
constexpr int CurveRow(int t) { return kGridBottom - t * (kGridBottom - kGridTop) / 600; }

}  // namespace station826
