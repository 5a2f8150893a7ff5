#include "gfx/thick_line_rgb.h"

#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

#include "gfx/needle_undo.h"
#include "gfx/internal/panel_plot_rgb.h"

namespace {

struct Point {
    int x;
    int y;
};

// The pixels across the walk at minor coordinate u: a soft edge, width - 1 colour pixels and
// a soft edge. at maps a minor coordinate to a pixel, or to nothing when it is not drawn.
template <class At>
void Span(PanelPlot& plot, COLORREF colour, float u, int width, At at) {
    const int c = static_cast<int>(u);
    const float f = u - static_cast<float>(c);
    if (const std::optional<Point> p = at(c)) plot.blend(p->x, p->y, colour, f, 1.0f - f);
    for (int k = 1; k < width; ++k) {
        if (const std::optional<Point> p = at(c + k)) plot.solid(p->x, p->y, colour);
    }
    if (const std::optional<Point> p = at(c + width)) plot.blend(p->x, p->y, colour, 1.0f - f, f);
}

// Draws nothing below the limit row: a steep walk ends at the first row past it.
void ThickWalk(int x0, int y0, int x1, int y1, COLORREF colour, int width, int limit, PanelPlot& plot) {
    // Signed, so that an end left of width / 2 does not wrap and turn the line shallow.
    x0 -= width / 2;
    x1 -= width / 2;
    if (std::abs(x1 - x0) < std::abs(y1 - y0)) {
        if (y0 > y1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        const float m = static_cast<float>(x1 - x0) / static_cast<float>(y1 - y0);
        float u = static_cast<float>(x0);
        for (int y = y0; y <= y1 && y <= limit; ++y) {
            Span(plot, colour, u, width, [y](int x) { return std::optional<Point>{Point{x, y}}; });
            u += m;
        }
        return;
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const float m = x1 == x0 ? 1.0f : static_cast<float>(y1 - y0) / static_cast<float>(x1 - x0);
    float u = static_cast<float>(y0);
    for (int x = x0; x <= x1; ++x) {
        Span(plot, colour, u, width, [x, limit](int y) {
            return y <= limit ? std::optional<Point>{Point{x, y}} : std::nullopt;
        });
        u += m;
    }
}

}  // namespace

void GfxAaThickLineRgb(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, COLORREF colour,
                       std::uint16_t width) {
    PanelPlot plot;
    ThickWalk(x0, y0, x1, y1, colour, width, INT_MAX, plot);
}

std::size_t GfxAaThickLineUndoRgb(float x0, float y0, float x1, float y1, std::uint16_t limit, std::uint16_t width,
                                  COLORREF colour, std::vector<PIXEL_UNDO>& list) {
    list.clear();
    PanelPlot plot(&list);
    ThickWalk(RoundToPanel(x0), RoundToPanel(y0), RoundToPanel(x1), RoundToPanel(y1), colour, width, limit, plot);
    return list.size();
}
