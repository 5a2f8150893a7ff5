#pragma once

// Places of the dialog templates, in dialog units, and the pixels the windows use: x * 7 / 4
// and y * 2, rounded. Rectangles are right and bottom exclusive.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

constexpr int DialogXToPixels(int x) { return (x * 7 + 2) / 4; }
constexpr int DialogYToPixels(int y) { return y * 2; }

constexpr PixelRect DialogToPixels(const DialogRect& r) {
    const int left = DialogXToPixels(r.x);
    const int top = DialogYToPixels(r.y);
    return {left, top, DialogXToPixels(r.x + r.width), DialogYToPixels(r.y + r.height)};
}
