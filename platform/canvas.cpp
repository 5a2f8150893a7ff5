#include "platform/canvas.h"

#include <algorithm>

namespace platform {

Canvas::Canvas(int width, int height, COLORREF fill) { resize(width, height, fill); }

void Canvas::resize(int width, int height, COLORREF fill) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill & 0x00FFFFFFu);
}

void Canvas::fillRect(int x, int y, int w, int h, COLORREF c) {
    const int left = x < 0 ? 0 : x;
    const int top = y < 0 ? 0 : y;
    const int right = x + w > width_ ? width_ : x + w;
    const int bottom = y + h > height_ ? height_ : y + h;
    if (left >= right || top >= bottom) return;
    for (int row = top; row < bottom; ++row) {
        auto* line = &pixels_[index(left, row)];
        std::fill(line, line + (right - left), c & 0x00FFFFFFu);
    }
}

void Canvas::clear(COLORREF fill) { pixels_.assign(pixels_.size(), fill & 0x00FFFFFFu); }

}  // namespace platform
