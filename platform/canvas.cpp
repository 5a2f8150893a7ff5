#include "platform/canvas.h"

namespace platform {

Canvas::Canvas(int width, int height, COLORREF fill) { resize(width, height, fill); }

void Canvas::resize(int width, int height, COLORREF fill) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill & 0x00FFFFFFu);
}

void Canvas::clear(COLORREF fill) { pixels_.assign(pixels_.size(), fill & 0x00FFFFFFu); }

}  // namespace platform
