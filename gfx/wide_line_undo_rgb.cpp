#include <algorithm>

#include "gfx/internal/aa_walk.h"
#include "gfx/needle_undo.h"
#include "gfx/internal/panel_plot_rgb.h"

namespace {

using aa_walk::Cross;

// How the limit row bounds each slope: the walk ends there, or the steps beyond it are skipped.
enum class LimitRule { EndAtLimit, EndPastLimit, SkipPastLimit, SkipAtOrPastLimit };

// Three pixels from the walked point, blended over the panel: soft edge, colour, soft edge.
class BlendSink {
public:
    BlendSink(PanelPlot& plot, COLORREF colour, int limit, LimitRule rule)
        : plot_(plot), colour_(colour), limit_(limit), rule_(rule) {}

    bool cross(int x, int y, Cross kind, float first, float last) {
        switch (rule_) {
            case LimitRule::EndAtLimit:
                if (y >= limit_) return false;
                break;
            case LimitRule::EndPastLimit:
                if (y > limit_) return false;
                break;
            case LimitRule::SkipPastLimit:
                if (y > limit_) return true;
                break;
            case LimitRule::SkipAtOrPastLimit:
                if (y >= limit_) return true;
                break;
        }
        const int dx = kind == Cross::Side ? 1 : 0;
        const int dy = 1 - dx;
        const int top = kind == Cross::Up ? y - 1 : y;
        plot_.blend(x, top, colour_, last, first);
        plot_.solid(x + dx, top + dy, colour_);
        plot_.blend(x + 2 * dx, top + 2 * dy, colour_, first, last);
        return true;
    }

private:
    PanelPlot& plot_;
    COLORREF colour_;
    int limit_;
    LimitRule rule_;
};

}  // namespace

std::size_t GfxAaWideLineUndoRgb(float x0, float y0, float x1, float y1, std::uint16_t limit, COLORREF colour,
                                 std::vector<PIXEL_UNDO>& list) {
    list.clear();
    PanelPlot plot(&list);
    const int rx0 = RoundToPanel(x0);
    const int ry0 = RoundToPanel(y0);
    const int rx1 = RoundToPanel(x1);
    const int ry1 = RoundToPanel(y1);
    if (rx0 == rx1) {
        // Either way up: a needle pointing straight up has its first end below its second.
        for (int y = std::min(ry0, ry1); y <= std::max(ry0, ry1); ++y) {
            plot.solid(rx0, y, colour);
            plot.solid(rx0 + 1, y, colour);
        }
        return list.size();
    }
    int dx = static_cast<int>(x1 - x0);
    int dy = static_cast<int>(y1 - y0);
    if (dx == 0) {
        // Ends less than a pixel apart in x but in different rounded columns: the truncated
        // difference would divide by zero, so the slope comes from the rounded ends.
        dx = rx1 - rx0;
        dy = ry1 - ry0;
    }
    const float k = static_cast<float>(dy) / static_cast<float>(dx);
    const bool firstIsLeft = rx0 < rx1;
    const int sx = firstIsLeft ? rx0 : rx1;
    const int sy = firstIsLeft ? ry0 : ry1;
    const int ex = firstIsLeft ? rx1 : rx0;
    const int ey = firstIsLeft ? ry1 : ry0;
    if (k >= 0.0f && k < 1.0f) {
        BlendSink sink(plot, colour, limit, LimitRule::EndAtLimit);
        aa_walk::ShallowFalling(sx, sy, ex, k, sink);
    } else if (k >= 1.0f) {
        BlendSink sink(plot, colour, limit, LimitRule::EndPastLimit);
        aa_walk::SteepFalling(sx, sy, ey, k, sink);
    } else if (k > -1.0f) {
        BlendSink sink(plot, colour, limit, LimitRule::SkipPastLimit);
        aa_walk::ShallowRising(sx, sy, ex, k, sink);
    } else {
        BlendSink sink(plot, colour, limit, LimitRule::SkipAtOrPastLimit);
        aa_walk::SteepRising(sx, sy, ey, k, sink);
    }
    return list.size();
}
