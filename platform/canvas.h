#pragma once

#include <cstdint>
#include <vector>

namespace platform {

using COLORREF = std::uint32_t;  // 0x00BBGGRR

// The stand-in for a memory device context: a pixel store of COLORREF values.
// Writes outside it are dropped; reads outside it return 0xFFFFFFFF, as GDI does.
class Canvas {
public:
    static constexpr COLORREF kOutside = 0xFFFFFFFFu;

    Canvas() = default;
    Canvas(int width, int height, COLORREF fill = 0x00FFFFFFu);
    // A copy is a canvas of its own: it starts a history of its own.
    Canvas(const Canvas& other) : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}
    Canvas& operator=(const Canvas& other);
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;

    // Which canvas and how many writes since it was made: a sink that has shown this very
    // state may skip comparing the pixels. A write through row() counts as one.
    struct Version {
        std::uint64_t id = 0;
        std::uint64_t writes = 0;
        bool operator==(const Version&) const = default;
    };
    Version version() const { return {id_, writes_}; }

    void resize(int width, int height, COLORREF fill = 0x00FFFFFFu);
    void clear(COLORREF fill);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    void setPixel(int x, int y, COLORREF c) {
        ++writes_;
        if (contains(x, y)) pixels_[index(x, y)] = c & 0x00FFFFFFu;
    }
    COLORREF getPixel(int x, int y) const {
        return contains(x, y) ? pixels_[index(x, y)] : kOutside;
    }

    // Sets every pixel of the rectangle that lies on the canvas; the rest is dropped.
    void fillRect(int x, int y, int w, int h, COLORREF c);

    // Row-major, top row first, width() values per row.
    const COLORREF* data() const { return pixels_.data(); }

    // The width() pixels of row y, for routines that have checked their figure lies on the
    // canvas; values written must keep the top byte clear, as setPixel leaves them.
    COLORREF* row(int y) {
        ++writes_;
        return pixels_.data() + index(0, y);
    }
    const COLORREF* row(int y) const { return pixels_.data() + index(0, y); }

    // Sets n pixels from p with wide stores.
    static void fillPixels(COLORREF* p, std::size_t n, COLORREF c);

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    static std::uint64_t NewId();

    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
    std::uint64_t id_ = NewId();
    std::uint64_t writes_ = 0;
};

}  // namespace platform
