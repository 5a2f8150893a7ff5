#include "gfx/circles_565.h"

#include <array>
#include <span>

#include "lcd/panel.h"

namespace {

// One octant of the midpoint walk: a from 0 up, b from r down, while a <= b. The part
// circle updates d with a already stepped, the others with a before its step.
struct CircleWalk {
    explicit CircleWalk(std::uint16_t r, bool errorWithSteppedA = false)
        : b(r), d(3 - 2 * r), steppedA(errorWithSteppedA) {}

    bool more() const { return a <= b; }
    void step() {
        const int na = steppedA ? a + 1 : a;
        if (d < 0) {
            d += 4 * na + 6;
        } else {
            d += 10 + 4 * (na - b);
            --b;
        }
        ++a;
    }

    int a = 0;
    int b;
    int d;
    bool steppedA;
};

// A point of the octant mirrored: (cx + sx * a, cy + sy * b), or with a and b exchanged.
struct OctantPoint {
    int sx;
    int sy;
    bool swapped;
};

constexpr std::array<OctantPoint, 8> kAllOctants{{
    {1, 1, false}, {-1, 1, false}, {1, -1, false}, {-1, -1, false},
    {1, 1, true}, {-1, 1, true}, {1, -1, true}, {-1, -1, true},
}};

// Each part's points before the step; (-1, -1, swapped) is (cx - b, cy - a).
constexpr std::array<OctantPoint, 9> kPart1{{
    {1, 1, false}, {-1, 1, false}, {1, -1, false}, {-1, -1, false},
    {1, 1, true}, {-1, 1, true}, {1, -1, true}, {-1, -1, true}, {-1, -1, true},
}};
constexpr std::array<OctantPoint, 6> kPart2{{
    {1, -1, false}, {1, -1, true}, {-1, 1, false}, {-1, 1, true}, {-1, -1, true}, {-1, -1, false},
}};
constexpr std::array<OctantPoint, 1> kPart3{{{-1, -1, true}}};

void Plot(int x, int y, std::uint16_t colour) {
    LcdPlot565(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), colour);
}

void PlotPoints(std::span<const OctantPoint> points, int cx, int cy, const CircleWalk& w, std::uint16_t colour) {
    for (const OctantPoint& p : points) {
        const int dx = p.swapped ? w.b : w.a;
        const int dy = p.swapped ? w.a : w.b;
        Plot(cx + p.sx * dx, cy + p.sy * dy, colour);
    }
}

void Span(int x, int y, int n, std::uint16_t colour) {
    LcdHLine565(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(n), colour);
}

}  // namespace

void GfxCircle565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t colour) {
    for (CircleWalk w(r); w.more(); w.step()) PlotPoints(kAllOctants, cx, cy, w, colour);
}

void GfxCircleQuarter565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t colour,
                         std::uint16_t part) {
    std::span<const OctantPoint> points;
    switch (part) {
        case 1: points = kPart1; break;
        case 2: points = kPart2; break;
        case 3: points = kPart3; break;
        default: return;
    }
    // Parts 1 and 2 add (cx + a, cy + b) after each step, with a and b stepped.
    const bool pointAfterStep = part != 3;
    for (CircleWalk w(r, true); w.more();) {
        PlotPoints(points, cx, cy, w, colour);
        w.step();
        if (pointAfterStep) Plot(cx + w.a, cy + w.b, colour);
    }
}

void GfxFillCircle565(std::uint16_t cx, std::uint16_t cy, std::uint16_t r, std::uint16_t colour) {
    for (CircleWalk w(r); w.more(); w.step()) {
        if (w.b != 0) {
            Span(cx - w.b, cy + w.a, 2 * w.b, colour);
            Span(cx - w.b, cy - w.a, 2 * w.b, colour);
        }
        if (w.a != 0) {
            Span(cx - w.a, cy - w.b, 2 * w.a, colour);
            Span(cx - w.a, cy + w.b, 2 * w.a, colour);
        }
    }
    GfxCircle565(cx, cy, r, colour);
}
