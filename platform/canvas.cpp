/*
 * Stores pixels together with the id and write count that version() reports. Assignment gives the
 * target a fresh id, while move construction carries the id along with the pixels and renames the
 * source.
 */
#include "platform/canvas.h"

#include <atomic>
#include <cwchar>
#include <utility>

namespace platform {

// Ids are unique across threads and start at 1, so a default Version, with id 0, matches no
// canvas.
std::uint64_t Canvas::NewId() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Canvas& Canvas::operator=(const Canvas& other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    // Needed because writes_ restarts at 0: under the old id, a later count could repeat a Version
    // already shown with other pixels.
    id_ = NewId();
    writes_ = 0;
    return *this;
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), pixels_(std::move(other.pixels_)), id_(other.id_),
      writes_(other.writes_) {
    // The new canvas now answers to the old id, so the source must stop using it.
    other.id_ = NewId();
    other.writes_ = 0;
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = std::move(other.pixels_);
    id_ = NewId();
    writes_ = 0;
    other.id_ = NewId();
    other.writes_ = 0;
    return *this;
}

Canvas::Canvas(int width, int height, COLORREF fill) { resize(width, height, fill); }

void Canvas::resize(int width, int height, COLORREF fill) {
    ++writes_;
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill & 0x00FFFFFFu);
}

void Canvas::fillRect(int x, int y, int w, int h, COLORREF c) {
    // Clips to the canvas: x = -3 with w = 10 gives left 0 and right 7, so seven columns remain.
    const int left = x < 0 ? 0 : x;
    const int top = y < 0 ? 0 : y;
    const int right = x + w > width_ ? width_ : x + w;
    const int bottom = y + h > height_ ? height_ : y + h;
    // Leaves before counting a write, so a rectangle wholly outside keeps the version unchanged.
    if (left >= right || top >= bottom) return;
    ++writes_;
    const auto n = static_cast<std::size_t>(right - left);
    // Full-width rows lie end to end in memory, so one fill covers them all.
    if (left == 0 && right == width_) {
        fillPixels(&pixels_[index(0, top)], n * static_cast<std::size_t>(bottom - top), c & 0x00FFFFFFu);
        return;
    }
    for (int row = top; row < bottom; ++row) fillPixels(&pixels_[index(left, row)], n, c & 0x00FFFFFFu);
}

// The C library's wmemset (wchar_t holds 32 bits here) picks the widest stores the processor has.
void Canvas::fillPixels(COLORREF* p, std::size_t n, COLORREF c) {
    static_assert(sizeof(wchar_t) == sizeof(COLORREF));
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(c), n);
}

void Canvas::clear(COLORREF fill) {
    ++writes_;
    pixels_.assign(pixels_.size(), fill & 0x00FFFFFFu);
}

}  // namespace platform
