#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/needle_undo.h"
#include "lcd/colour.h"
#include "lcd/panel.h"
#include "platform/canvas.h"

// Pixel writes of the Rgb lines that blend over the panel, optionally recorded for the needle
// protocol. Coordinates are taken as 16-bit panel pixels. Inline and on the canvas taken once:
// a needle is thousands of these a frame.
class PanelPlot {
public:
    explicit PanelPlot(std::vector<PIXEL_UNDO>* undo = nullptr)
        : undo_(undo), canvas_(LcdHasTarget() ? g_pLcdDC : nullptr) {}

    void solid(int x, int y, COLORREF colour) {
        const auto px = static_cast<std::uint16_t>(x);
        const auto py = static_cast<std::uint16_t>(y);
        if (undo_ != nullptr) remember(px, py, read(px, py));
        if (canvas_ != nullptr) canvas_->setPixel(px, py, colour);
    }

    // Each channel old * oldWeight + colour * colourWeight, truncated.
    void blend(int x, int y, COLORREF colour, float oldWeight, float colourWeight) {
        const auto px = static_cast<std::uint16_t>(x);
        const auto py = static_cast<std::uint16_t>(y);
        const COLORREF old = read(px, py);
        if (undo_ != nullptr) remember(px, py, old);
        if (canvas_ != nullptr) canvas_->setPixel(px, py, Blend(old, colour, oldWeight, colourWeight));
    }

private:
    // Held to 0..255: a weight outside 0..1 (a walk left of column 0) must not carry into the
    // neighbouring channel.
    static COLORREF Blend(COLORREF old, COLORREF colour, float oldWeight, float colourWeight) {
        COLORREF out = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const auto o = static_cast<float>((old >> shift) & 0xFFu);
            const auto c = static_cast<float>((colour >> shift) & 0xFFu);
            const int mixed = std::clamp(static_cast<int>(o * oldWeight + c * colourWeight), 0, 255);
            out |= static_cast<COLORREF>(mixed) << shift;
        }
        return out;
    }

    // What LcdReadRgb gives: 0 with no panel, the canvas's outside value off it.
    COLORREF read(std::uint16_t x, std::uint16_t y) const { return canvas_ != nullptr ? canvas_->getPixel(x, y) : 0; }

    // A pixel written twice in a row (both edges of a zero-width span) keeps its first old
    // colour, so restoring in recorded order gives the panel back.
    void remember(std::uint16_t x, std::uint16_t y, COLORREF old) {
        if (!undo_->empty() && undo_->back().x == x && undo_->back().y == y) return;
        undo_->push_back({x, y, old});
    }

    std::vector<PIXEL_UNDO>* undo_;
    platform::Canvas* canvas_;
};

// A float end rounded to a panel coordinate: trunc(v + 0.5) as u16.
inline int RoundToPanel(float v) {
    return static_cast<std::uint16_t>(static_cast<int>(static_cast<double>(v) + 0.5));
}
