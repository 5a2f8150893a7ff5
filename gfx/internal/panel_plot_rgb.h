#pragma once

#include <cstdint>
#include <vector>

#include "lcd/colour.h"
#include "gfx/needle_undo.h"

// Pixel writes of the Rgb lines that blend over the panel, optionally recorded for the needle
// protocol. Coordinates are taken as 16-bit panel pixels.
class PanelPlot {
public:
    explicit PanelPlot(std::vector<PIXEL_UNDO>* undo = nullptr) : undo_(undo) {}

    void solid(int x, int y, COLORREF colour);
    // Each channel old * oldWeight + colour * colourWeight, truncated.
    void blend(int x, int y, COLORREF colour, float oldWeight, float colourWeight);

private:
    void remember(std::uint16_t x, std::uint16_t y, COLORREF old);

    std::vector<PIXEL_UNDO>* undo_;
};

// A float end rounded to a panel coordinate: trunc(v + 0.5) as u16.
inline int RoundToPanel(float v) {
    return static_cast<std::uint16_t>(static_cast<int>(static_cast<double>(v) + 0.5));
}
