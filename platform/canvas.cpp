#include "platform/canvas.h"

#include <algorithm>
#include <cstring>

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
    const auto n = static_cast<std::size_t>(right - left);
    if (left == 0 && right == width_) {
        fillPixels(&pixels_[index(0, top)], n * static_cast<std::size_t>(bottom - top), c & 0x00FFFFFFu);
        return;
    }
    for (int row = top; row < bottom; ++row) fillPixels(&pixels_[index(left, row)], n, c & 0x00FFFFFFu);
}

// The first pixels are set one by one and doubled up to a block that stays in the nearest
// cache; the rest is copied from that block with memcpy, whose library version picks the
// widest stores the processor has.
void Canvas::fillPixels(COLORREF* p, std::size_t n, COLORREF c) {
    constexpr std::size_t kSeed = 16;
    constexpr std::size_t kBlock = 1024;
    std::fill(p, p + std::min(n, kSeed), c);
    for (std::size_t done = kSeed; done < n;) {
        const std::size_t chunk = std::min({done, kBlock, n - done});
        std::memcpy(p + done, p, chunk * sizeof(COLORREF));
        done += chunk;
    }
}

void Canvas::clear(COLORREF fill) { pixels_.assign(pixels_.size(), fill & 0x00FFFFFFu); }

}  // namespace platform
