#include "gfx/internal/panel_plot_rgb.h"

#include <algorithm>

#include "lcd/panel.h"

namespace {

// Held to 0..255: a weight outside 0..1 (a walk left of column 0) must not carry into the
// neighbouring channel.
COLORREF Blend(COLORREF old, COLORREF colour, float oldWeight, float colourWeight) {
    COLORREF out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const auto o = static_cast<float>((old >> shift) & 0xFFu);
        const auto c = static_cast<float>((colour >> shift) & 0xFFu);
        const int mixed = std::clamp(static_cast<int>(o * oldWeight + c * colourWeight), 0, 255);
        out |= static_cast<COLORREF>(mixed) << shift;
    }
    return out;
}

}  // namespace

void PanelPlot::solid(int x, int y, COLORREF colour) {
    const auto px = static_cast<std::uint16_t>(x);
    const auto py = static_cast<std::uint16_t>(y);
    if (undo_ != nullptr) remember(px, py, LcdReadRgb(px, py));
    LcdPlotRgb(px, py, colour);
}

void PanelPlot::blend(int x, int y, COLORREF colour, float oldWeight, float colourWeight) {
    const auto px = static_cast<std::uint16_t>(x);
    const auto py = static_cast<std::uint16_t>(y);
    const COLORREF old = LcdReadRgb(px, py);
    if (undo_ != nullptr) remember(px, py, old);
    LcdPlotRgb(px, py, Blend(old, colour, oldWeight, colourWeight));
}

// A pixel written twice in a row (both edges of a zero-width span) keeps its first old colour,
// so restoring in recorded order gives the panel back.
void PanelPlot::remember(std::uint16_t x, std::uint16_t y, COLORREF old) {
    if (!undo_->empty() && undo_->back().x == x && undo_->back().y == y) return;
    undo_->push_back({x, y, old});
}
