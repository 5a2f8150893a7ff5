#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// The fractional walk shared by the anti-aliased lines: a float accumulator steps the minor
// coordinate, and at each step a sink writes the pixels across the walk. A sink provides
//   bool cross(int x, int y, aa_walk::Cross kind, float first, float last)
// where first and last are the weights of the upper or left and the lower or right edge
// pixel, and returns false to end the walk; StraightRun and FractionalWalk also need
//   void run(int x, int y, int n, aa_walk::Axis axis)          a one-pixel-thick run
namespace aa_walk {

enum class Axis { Horizontal, Vertical };

enum class Cross {
    Down,  // y grows along the walk; the pixels stack downwards from (x, y)
    Up,    // y shrinks along the walk; the pixels stack downwards from (x, y - 1)
    Side,  // the walk steps in y; the pixels lie side by side
};

// x from sx up to ex, y growing by k per column (0 <= k <= 1).
template <class Sink>
void ShallowFalling(int sx, int sy, int ex, float k, Sink& sink) {
    int y = sy;
    float f = 0.0f;
    for (int x = sx; x < ex; ++x) {
        if (!sink.cross(x, y, Cross::Down, 1.0f - f, f)) return;
        f += k;
        if (f >= 1.0f) {
            ++y;
            f -= 1.0f;
        }
    }
}

// x from sx up to ex, y shrinking by -k per column (-1 <= k < 0); g = -f weighs the upper pixel.
template <class Sink>
void ShallowRising(int sx, int sy, int ex, float k, Sink& sink) {
    int y = sy;
    float f = 0.0f;
    for (int x = sx; x < ex; ++x) {
        const float g = -f;
        if (!sink.cross(x, y, Cross::Up, g, 1.0f - g)) return;
        f += k;
        if (f <= -1.0f) {
            --y;
            f += 1.0f;
        }
    }
}

// y from sy up to ey, x growing by 1 / k per row (k > 1).
template <class Sink>
void SteepFalling(int sx, int sy, int ey, float k, Sink& sink) {
    int x = sx;
    float f = 0.0f;
    for (int y = sy; y < ey; ++y) {
        if (!sink.cross(x, y, Cross::Side, 1.0f - f, f)) return;
        f += 1.0f / k;
        if (f >= 1.0f) {
            ++x;
            f -= 1.0f;
        }
    }
}

// y from sy down to ey, x growing by |1 / k| per row (k < -1).
template <class Sink>
void SteepRising(int sx, int sy, int ey, float k, Sink& sink) {
    int x = sx;
    float f = 0.0f;
    for (int y = sy; y > ey; --y) {
        if (!sink.cross(x, y, Cross::Side, 1.0f - f, f)) return;
        f += std::fabs(1.0f / k);
        if (f >= 1.0f) {
            ++x;
            f -= 1.0f;
        }
    }
}

// Walks from the start (sx, sy) towards (ex, ey) by the slope k, which must be a number.
template <class Sink>
void SlopeWalk(int sx, int sy, int ex, int ey, float k, Sink& sink) {
    if (k >= 0.0f && k <= 1.0f) {
        ShallowFalling(sx, sy, ex, k, sink);
    } else if (k > 1.0f) {
        SteepFalling(sx, sy, ey, k, sink);
    } else if (k >= -1.0f) {
        ShallowRising(sx, sy, ex, k, sink);
    } else {
        SteepRising(sx, sy, ey, k, sink);
    }
}

// A horizontal or vertical run when the ends share a row or a column; true when drawn.
template <class Sink>
bool StraightRun(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, Sink& sink) {
    if (y0 == y1) {
        sink.run(std::min(x0, x1), y0, std::abs(x1 - x0) + 1, Axis::Horizontal);
        return true;
    }
    if (x0 == x1) {
        sink.run(x0, std::min(y0, y1), std::abs(y1 - y0) + 1, Axis::Vertical);
        return true;
    }
    return false;
}

// The whole walk between two ends: a run, or the slope walk from the left end, which never
// draws the far end's own column or row.
template <class Sink>
void FractionalWalk(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, Sink& sink) {
    if (StraightRun(x0, y0, x1, y1, sink)) return;
    const float k = static_cast<float>(y1 - y0) / static_cast<float>(x1 - x0);
    if (x0 < x1) {
        SlopeWalk(x0, y0, x1, y1, k, sink);
    } else {
        SlopeWalk(x1, y1, x0, y0, k, sink);
    }
}

}  // namespace aa_walk
