#pragma once

#include <cstdint>

#include "platform/canvas.h"

namespace testing_support {

// True when a pixel of the w x h rectangle at (x0, y0) reads as the colour; `colourAt(x, y)`
// reads the picture, so a canvas and a window's image alike can be searched.
template <typename ColourAt>
bool ShowsColourIn(int x0, int y0, int w, int h, std::uint32_t colour, ColourAt colourAt) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            if (colourAt(x, y) == colour) return true;
        }
    }
    return false;
}

inline bool ShowsColourIn(const platform::Canvas& canvas, int x0, int y0, int w, int h, platform::COLORREF colour) {
    return ShowsColourIn(x0, y0, w, h, colour, [&](int x, int y) { return canvas.getPixel(x, y); });
}

}  // namespace testing_support
