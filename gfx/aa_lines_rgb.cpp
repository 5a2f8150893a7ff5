/*
 * Draws a three-pixel line by giving the shared walk a sink that plots pixel by pixel: a straight
 * stretch becomes one solid run, and a sloping step becomes a centre pixel between two dimmed
 * ones.
 */
#include "gfx/aa_lines_rgb.h"

#include "gfx/internal/aa_walk.h"
#include "lcd/panel.h"

namespace {

using aa_walk::Axis;
using aa_walk::Cross;

constexpr COLORREF kWhite = 0x00FFFFFF;

COLORREF Scaled(COLORREF c, float t) {
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const auto channel = static_cast<float>((c >> shift) & 0xFFu);
        // Truncates: 255 at 0.5 gives 127. The weight must stay within 0 to 1, or a channel would
        // spill into the next one.
        out |= static_cast<COLORREF>(channel * t) << shift;
    }
    return out;
}

class CentredPlotSink {
public:
    explicit CentredPlotSink(COLORREF colour) : colour_(colour) {}

    void run(int x, int y, int n, Axis axis) {
        const auto length = static_cast<std::uint16_t>(n);
        if (axis == Axis::Horizontal) {
            LcdHLineRgb(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), length, colour_);
        } else {
            LcdVLineRgb(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), length, colour_);
        }
    }

    bool cross(int x, int y, Cross kind, float first, float last) {
        // Side puts the edges at x - 1 and x + 1, the other kinds at y - 1 and y + 1, so (x, y)
        // stays the centre.
        const int dx = kind == Cross::Side ? 1 : 0;
        const int dy = 1 - dx;
        plot(x - dx, y - dy, edge(first));
        plot(x, y, colour_);
        plot(x + dx, y + dy, edge(last));
        return true;
    }

private:
    // Scaling would turn white edges grey.
    COLORREF edge(float t) const { return colour_ == kWhite ? kWhite : Scaled(colour_, t); }

    static void plot(int x, int y, COLORREF c) {
        LcdPlotRgb(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), c);
    }

    COLORREF colour_;
};

}  // namespace

void GfxAaWideLineRgb(std::uint16_t x0, std::uint16_t y0, std::uint16_t x1, std::uint16_t y1, COLORREF colour) {
    CentredPlotSink sink(colour);
    aa_walk::FractionalWalk(x0, y0, x1, y1, sink);
}
