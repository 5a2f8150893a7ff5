#include "platform/qt/panel_frame.h"

#include <vector>

namespace platform {
namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr QRgb kTransparent = 0;

// 0x00BBGGRR to an opaque 0xAARRGGBB.
constexpr QRgb toArgb(COLORREF c) { return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

constexpr QRgb keyedPixel(COLORREF c, COLORREF key) { return c == key ? kTransparent : toArgb(c); }

// x86-64's baseline vectors are too narrow to swap the channels at memory speed: the loader
// takes the AVX2 build of each row loop where the processor has it.
#if defined(__x86_64__)
#define PANEL_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define PANEL_ROW_LOOP
#endif

// The row loops of a 1:1 frame, written for the vectoriser: restrict, no branch, no early exit.
PANEL_ROW_LOOP void convertRow(const COLORREF* __restrict source, QRgb* __restrict target, int width) {
    for (int x = 0; x < width; ++x) target[x] = toArgb(source[x]);
}

PANEL_ROW_LOOP void convertKeyedRow(const COLORREF* __restrict source, QRgb* __restrict target, int width,
                                    COLORREF key) {
    for (int x = 0; x < width; ++x) target[x] = keyedPixel(source[x], key);
}

PANEL_ROW_LOOP bool rowShows(const COLORREF* __restrict source, const QRgb* __restrict shown, int width) {
    QRgb differs = 0;
    for (int x = 0; x < width; ++x) differs |= toArgb(source[x]) ^ shown[x];
    return differs == 0;
}

PANEL_ROW_LOOP bool keyedRowShows(const COLORREF* __restrict source, const QRgb* __restrict shown, int width,
                                  COLORREF key) {
    QRgb differs = 0;
    for (int x = 0; x < width; ++x) differs |= keyedPixel(source[x], key) ^ shown[x];
    return differs == 0;
}

bool rowsOnCanvas(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) {
    return placement.width == sourceWidth && placement.height == sourceHeight && sourceWidth <= canvas.width() &&
           sourceHeight <= canvas.height();
}

bool fits(const QImage& image, const PanelPlacement& placement) {
    return image.width() == placement.width && image.height() == placement.height && image.format() == kFormat;
}

// Calls visit(x, y, shown pixel) for every window pixel in order while it returns true; pixel
// (x, y) shows canvas pixel (x * sourceWidth / width, y * sourceHeight / height).
template <typename Visit>
bool everyPlainPixel(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                     Visit visit) {
    std::vector<int> columns(static_cast<std::size_t>(placement.width));
    for (int x = 0; x < placement.width; ++x) columns[static_cast<std::size_t>(x)] = x * sourceWidth / placement.width;
    for (int y = 0; y < placement.height; ++y) {
        const int sy = y * sourceHeight / placement.height;
        for (int x = 0; x < placement.width; ++x) {
            const COLORREF c = canvas.getPixel(columns[static_cast<std::size_t>(x)], sy);
            if (!visit(x, y, placement.keyColour ? keyedPixel(c, *placement.keyColour) : toArgb(c))) return false;
        }
    }
    return true;
}

}  // namespace

void RenderPanelFrame(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                      QImage& image) {
    if (!rowsOnCanvas(canvas, sourceWidth, sourceHeight, placement)) {
        RenderPanelFramePlain(canvas, sourceWidth, sourceHeight, placement, image);
        return;
    }
    if (!fits(image, placement)) image = QImage(placement.width, placement.height, kFormat);
    uchar* line = image.bits();
    for (int y = 0; y < sourceHeight; ++y, line += image.bytesPerLine()) {
        auto* target = reinterpret_cast<QRgb*>(line);
        if (placement.keyColour) {
            convertKeyedRow(canvas.row(y), target, sourceWidth, *placement.keyColour);
        } else {
            convertRow(canvas.row(y), target, sourceWidth);
        }
    }
}

void RenderPanelFramePlain(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                           QImage& image) {
    if (!fits(image, placement)) image = QImage(placement.width, placement.height, kFormat);
    everyPlainPixel(canvas, sourceWidth, sourceHeight, placement, [&](int x, int y, QRgb pixel) {
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = pixel;
        return true;
    });
}

bool PanelFrameShows(const QImage& image, const Canvas& canvas, int sourceWidth, int sourceHeight,
                     const PanelPlacement& placement) {
    if (!fits(image, placement)) return false;
    if (!rowsOnCanvas(canvas, sourceWidth, sourceHeight, placement)) {
        return everyPlainPixel(canvas, sourceWidth, sourceHeight, placement, [&](int x, int y, QRgb pixel) {
            return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] == pixel;
        });
    }
    for (int y = 0; y < sourceHeight; ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool same = placement.keyColour ? keyedRowShows(canvas.row(y), shown, sourceWidth, *placement.keyColour)
                                              : rowShows(canvas.row(y), shown, sourceWidth);
        if (!same) return false;
    }
    return true;
}

}  // namespace platform
