#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/abs_diff.h"

// The line walk that both colour families, the polygon edges and the trace line share.
namespace line_walk {

// The two-accumulator walk: max(|dx|, |dy|) + 2 steps. The major axis moves only from the
// second step on, so the first two steps fall on the start point and the last on the end.
template <typename Plot>
void stepLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, Plot plot) {
    const int ax = std::abs(x1 - x0);
    const int ay = std::abs(y1 - y0);
    const int sx = x1 < x0 ? -1 : 1;
    const int sy = y1 < y0 ? -1 : 1;
    const int d = std::max(ax, ay);
    int x = x0;
    int y = y0;
    int ex = 0;
    int ey = 0;
    for (int i = 0; i < d + 2; ++i) {
        plot(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
        ex += ax;
        ey += ay;
        if (ex > d) {
            ex -= d;
            x += sx;
        }
        if (ey > d) {
            ey -= d;
            y += sy;
        }
    }
}

// Horizontal and vertical lines (and single points) as runs from their top-left end,
// slanted ones through the walk; both ends are drawn.
template <typename HRun, typename VRun, typename Plot>
void drawLine(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, HRun hRun, VRun vRun,
              Plot plot) {
    if (y0 == y1) {
        hRun(std::min(x0, x1), y0, static_cast<std::uint16_t>(AbsDiff16(x0, x1) + 1));
    } else if (x0 == x1) {
        vRun(x0, std::min(y0, y1), static_cast<std::uint16_t>(AbsDiff16(y0, y1) + 1));
    } else {
        stepLine(x0, y0, x1, y1, plot);
    }
}

}  // namespace line_walk
