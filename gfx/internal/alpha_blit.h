#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/image_orientation.h"
#include "gfx/image_record.h"
#include "lcd/panel.h"

// Shared walks of the blitters that draw expanded records in an orientation.
namespace alpha_blit {

// The pixel at index i of an expanded record of the given kind.
inline std::uint8_t alphaAt(const ExpandedImage& image, std::size_t i) { return image.bytes[i]; }

// Streams the record turned through one write window at (x, y), each row followed by
// extraCopies copies of its last pixel. colourOf maps a source pixel index to RGB565.
template <typename ColourOf>
void streamTurned(std::uint16_t x, std::uint16_t y, const ExpandedImage& image, Turn turn, ColourOf colourOf,
                  std::uint16_t extraCopies = 0) {
    const int w = image.width;
    const int h = image.height;
    const int outW = TurnSwapsAxes(turn) ? h : w;
    const int outH = TurnSwapsAxes(turn) ? w : h;
    std::vector<std::uint16_t> out(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH));
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            const TurnedPoint p = TurnPoint(turn, sx, sy, w, h);
            out[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(outW) + static_cast<std::size_t>(p.x)] =
                colourOf(static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(sx));
        }
    }
    LcdSetWindow(x, y, static_cast<std::uint16_t>(outW + extraCopies), static_cast<std::uint16_t>(outH));
    for (int row = 0; row < outH; ++row) {
        const std::uint16_t* line = &out[static_cast<std::size_t>(row) * static_cast<std::size_t>(outW)];
        for (int col = 0; col < outW; ++col) LcdWritePixel565(line[col]);
        for (std::uint16_t k = 0; k < extraCopies; ++k) LcdWritePixel565(line[outW - 1]);
    }
}

// Calls plot(panelX, panelY, sourceIndex) for every source pixel at its turned place.
template <typename Plot>
void plotTurned(std::uint16_t x, std::uint16_t y, const ExpandedImage& image, Turn turn, Plot plot) {
    const int w = image.width;
    const int h = image.height;
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            const TurnedPoint p = TurnPoint(turn, sx, sy, w, h);
            plot(static_cast<std::uint16_t>(x + p.x), static_cast<std::uint16_t>(y + p.y),
                 static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(sx));
        }
    }
}

// The record turned at (x, y) lies wholly on the current canvas, so its pixels may be
// written through the canvas rows instead of one call each.
inline bool turnedOnCanvas(std::uint16_t x, std::uint16_t y, const ExpandedImage& image, Turn turn) {
    if (!g_LcdFastPaths || !LcdHasTarget()) return false;
    const int outW = TurnSwapsAxes(turn) ? image.height : image.width;
    const int outH = TurnSwapsAxes(turn) ? image.width : image.height;
    return x + outW <= g_pLcdDC->width() && y + outH <= g_pLcdDC->height();
}

// Every turn is affine: the canvas offset of source pixel (sx, sy) from the figure's corner is
// start + sx * stepX + sy * stepY.
struct TurnedSteps {
    std::ptrdiff_t start;
    std::ptrdiff_t stepX;
    std::ptrdiff_t stepY;
};

inline TurnedSteps turnedSteps(Turn turn, int w, int h, std::ptrdiff_t stride) {
    const auto offset = [&](int sx, int sy) {
        const TurnedPoint p = TurnPoint(turn, sx, sy, w, h);
        return static_cast<std::ptrdiff_t>(p.y) * stride + p.x;
    };
    const std::ptrdiff_t start = offset(0, 0);
    return {start, offset(1, 0) - start, offset(0, 1) - start};
}

// The fast form of plotTurned for a one-byte record that turnedOnCanvas accepted: row(src, dst, n,
// step) handles the n source pixels from src of one source row, whose canvas pixels are dst,
// dst + step, ... in order.
template <typename Row>
void writeTurnedRows(std::uint16_t x, std::uint16_t y, const ExpandedImage& image, Turn turn, Row row) {
    const int w = image.width;
    const int h = image.height;
    COLORREF* corner = g_pLcdDC->row(y) + x;
    const TurnedSteps steps = turnedSteps(turn, w, h, g_pLcdDC->width());
    for (int sy = 0; sy < h; ++sy) {
        row(image.bytes.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(w),
            corner + steps.start + sy * steps.stepY, static_cast<std::size_t>(w), steps.stepX);
    }
}

}  // namespace alpha_blit
