/*
 * Draws lines by pairing a shared walk with a sink that does the drawing. The walk calls run for a
 * straight stretch and cross for a step of a sloping one, passing two edge weights. The sink's
 * edge function turns a weight into a colour; that function and the centre flag are what set the
 * line styles apart. The radial form works out its own slope and starting end before it walks.
 */
#include "gfx/aa_lines_565.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/internal/aa_primary_565.h"
#include "gfx/internal/aa_walk.h"
#include "lcd/panel.h"

namespace {

using aa_walk::Axis;
using aa_walk::Cross;

// One write window per step across the walk: edge, optional centre, edge. Edge maps a
// weight to an RGB565 colour; runs and the centre use the solid colour.
template <class Edge>
class WindowSink {
public:
    WindowSink(std::uint16_t solid, bool centre, Edge edge) : solid_(solid), centre_(centre), edge_(edge) {}

    void run(int x, int y, int n, Axis axis) {
        const auto px = static_cast<std::uint16_t>(x);
        const auto py = static_cast<std::uint16_t>(y);
        const auto length = static_cast<std::uint16_t>(n);
        if (axis == Axis::Horizontal) {
            LcdHLine565(px, py, length, solid_);
        } else {
            LcdVLine565(px, py, length, solid_);
        }
    }

    bool cross(int x, int y, Cross kind, float first, float last) {
        const std::uint16_t across = centre_ ? 3 : 2;
        // Up starts the window one row higher: with a centre and y = 10 it covers rows 9 to 11,
        // otherwise 10 to 12. The window size must match the two or three pixel writes that
        // follow.
        const int top = kind == Cross::Up ? y - 1 : y;
        if (kind == Cross::Side) {
            LcdSetWindow(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), across, 1);
        } else {
            LcdSetWindow(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(top), 1, across);
        }
        LcdWritePixel565(edge_(first));
        if (centre_) LcdWritePixel565(solid_);
        LcdWritePixel565(edge_(last));
        return true;
    }

private:
    std::uint16_t solid_;
    bool centre_;
    Edge edge_;
};

auto ShadedSink(std::uint16_t colour, bool centre) {
    const Primary565 p = PrimaryOf565(colour);
    return WindowSink(colour, centre, [p](float t) { return Shade565(p, t); });
}

}  // namespace

void GfxAaLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t colour) {
    auto sink = ShadedSink(colour, false);
    aa_walk::FractionalWalk(x0, y0, x1, y1, sink);
}

void GfxWideLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t colour) {
    WindowSink sink(colour, false, [colour](float) { return colour; });
    aa_walk::FractionalWalk(x0, y0, x1, y1, sink);
}

void GfxAaRadialLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t cx,
                        std::uint16_t cy, std::uint16_t colour) {
    auto sink = ShadedSink(colour, false);
    // Must come before the centre is looked at, so that ends on one row or column get their run
    // even when the centre gives no slope.
    if (aa_walk::StraightRun(x0, y0, x1, y1, sink)) return;
    if (cx == x0) {
        // Straight above or below the start the slope is infinite; on the start there is none.
        if (cy != y0) sink.run(x0, std::min(y0, y1), std::abs(y1 - y0) + 1, Axis::Vertical);
        return;
    }
    const float k = static_cast<float>(cy - y0) / static_cast<float>(cx - x0);
    bool fromFirst = false;
    // With cx == x0 already gone, each of the three tests amounts to cx > x0. From (10, 10)
    // towards a centre at (20, 40), k is 3 and cy >= y0, so the walk starts at the first end.
    if (std::fabs(k) <= 1.0f) {
        fromFirst = cx >= x0;
    } else if (k > 1.0f) {
        fromFirst = cy >= y0;
    } else {
        fromFirst = y0 >= cy;
    }
    if (fromFirst) {
        aa_walk::SlopeWalk(x0, y0, x1, y1, k, sink);
    } else {
        // Swapping both ends leaves the slope as it is, so k needs no sign change.
        aa_walk::SlopeWalk(x1, y1, x0, y0, k, sink);
    }
}

void GfxAaWideLine565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, std::uint16_t colour) {
    auto sink = ShadedSink(colour, true);
    aa_walk::FractionalWalk(x0, y0, x1, y1, sink);
}

void GfxAaWideLineOnWhite565(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1,
                             std::uint16_t colour) {
    constexpr std::uint16_t kWhite = 0xFFFF;
    // White bypasses the shading, so centre and edges stay 0xFFFF whatever the weight.
    const bool erase = colour == kWhite;
    const Primary565 p = PrimaryOf565(colour);
    const std::uint16_t solid = erase ? kWhite : Complement565(PackPrimary565(p, 255));
    WindowSink sink(solid, true, [p, erase](float t) { return erase ? kWhite : Complement565(Shade565(p, t)); });
    aa_walk::FractionalWalk(x0, y0, x1, y1, sink);
}
