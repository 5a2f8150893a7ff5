/*
 * Turns canvas pixels into an ARGB image by one of two paths. A 1:1 part that lies on the canvas
 * goes a row at a time through convertRow; a stretch, or a part that reaches past the canvas, goes
 * a pixel at a time through everyPlainPixel. ChangedRows walks the plain path too, but compares
 * instead of writing. RenderPanelRows redraws a span of an image that already holds the rest of
 * the frame.
 */
#include "platform/qt/panel_frame.h"

#include <vector>

#include "base/cpu_has_avx2.h"

namespace platform {
namespace {

// Alpha here is 0 or 255, so premultiplied values need no multiplying: an opaque colour stays as
// it is and a transparent pixel is all zero.
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr QRgb kTransparent = 0;

// 0x00BBGGRR to an opaque 0xAARRGGBB.
constexpr QRgb toArgb(COLORREF c) { return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

// The key is compared before the channels are swapped, so it must be in the canvas's own form, and
// all 32 bits must match.
constexpr QRgb keyedPixel(COLORREF c, COLORREF key) { return c == key ? kTransparent : toArgb(c); }

// The row loops of a 1:1 frame, written for the vectoriser: restrict, no branch, no early exit.
template <bool kKeyed>
[[gnu::always_inline]] inline void convertLoop(const COLORREF* __restrict source, QRgb* __restrict target, int width,
                                               COLORREF key) {
    // kKeyed is known at compile time, so the unkeyed loop carries no compare.
    for (int x = 0; x < width; ++x) target[x] = kKeyed ? keyedPixel(source[x], key) : toArgb(source[x]);
}

// x86-64's baseline vectors are too narrow to swap the channels at memory speed: the same
// loop is also built for AVX2 and taken where the processor has it.
#if defined(__x86_64__)
template <bool kKeyed>
[[gnu::target("avx2")]] void convertLoopAvx2(const COLORREF* __restrict source, QRgb* __restrict target, int width,
                                             COLORREF key) {
    // The loop is forced inline so that it is built with this function's AVX2 target; as a
    // separate call it would keep the baseline instructions.
    convertLoop<kKeyed>(source, target, width, key);
}
#endif

template <bool kKeyed>
void convertRow(const COLORREF* __restrict source, QRgb* __restrict target, int width, COLORREF key) {
#if defined(__x86_64__)
    // A processor without AVX2 would fault on that build, so the choice has to be made at run
    // time.
    if (CpuHasAvx2()) return convertLoopAvx2<kKeyed>(source, target, width, key);
#endif
    convertLoop<kKeyed>(source, target, width, key);
}

// A null image is 0 by 0, so it does not fit a placement with a positive size.
bool fits(const QImage& image, const PanelPlacement& placement) {
    return image.width() == placement.width && image.height() == placement.height && image.format() == kFormat;
}

// Calls visit(x, y, shown pixel) for every window pixel in order; pixel
// (x, y) shows canvas pixel (x * sourceWidth / width, y * sourceHeight / height).
template <typename Visit>
void everyPlainPixel(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                     Visit visit) {
    std::vector<int> columns(static_cast<std::size_t>(placement.width));
    // Worked out once for all rows. The division rounds down, so a column stays below sourceWidth:
    // 4 source pixels over a width of 6 give columns 0, 0, 1, 2, 2, 3.
    for (int x = 0; x < placement.width; ++x) columns[static_cast<std::size_t>(x)] = x * sourceWidth / placement.width;
    for (int y = 0; y < placement.height; ++y) {
        const int sy = y * sourceHeight / placement.height;
        for (int x = 0; x < placement.width; ++x) {
            const COLORREF c = canvas.getPixel(columns[static_cast<std::size_t>(x)], sy);
            visit(x, y, placement.keyColour ? keyedPixel(c, *placement.keyColour) : toArgb(c));
        }
    }
}

// Rows [first, last] of a 1:1 frame into an image that fits it.
void renderRows(const Canvas& canvas, int sourceWidth, const PanelPlacement& placement, QImage& image, int first,
                int last) {
    for (int y = first; y <= last; ++y) {
        // scanLine first detaches an image that shares its pixels, so a copy made earlier keeps
        // its old rows.
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (placement.keyColour) {
            convertRow<true>(canvas.row(y), target, sourceWidth, *placement.keyColour);
        } else {
            convertRow<false>(canvas.row(y), target, sourceWidth, 0);
        }
    }
}

}  // namespace

bool PanelRowsOnCanvas(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) {
    // The placement's x and y play no part. The canvas bounds matter because convertRow reads
    // sourceWidth pixels straight from a row without checking.
    return placement.width == sourceWidth && placement.height == sourceHeight && sourceWidth <= canvas.width() &&
           sourceHeight <= canvas.height();
}

void RenderPanelFrame(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                      QImage& image) {
    if (!PanelRowsOnCanvas(canvas, sourceWidth, sourceHeight, placement)) {
        RenderPanelFramePlain(canvas, sourceWidth, sourceHeight, placement, image);
        return;
    }
    // A new QImage has undefined pixels; the call below fills every row of it.
    if (!fits(image, placement)) image = QImage(placement.width, placement.height, kFormat);
    renderRows(canvas, sourceWidth, placement, image, 0, sourceHeight - 1);
}

void RenderPanelFramePlain(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                           QImage& image) {
    if (!fits(image, placement)) image = QImage(placement.width, placement.height, kFormat);
    everyPlainPixel(canvas, sourceWidth, sourceHeight, placement, [&](int x, int y, QRgb pixel) {
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = pixel;
    });
}

RowSpan ChangedRows(const QImage& image, const Canvas& canvas, int sourceWidth, int sourceHeight,
                    const PanelPlacement& placement) {
    // Placement rows, not source rows: in a stretch the two counts differ.
    const RowSpan all{0, placement.height - 1};
    if (!fits(image, placement)) return all;
    RowSpan changed;
    everyPlainPixel(canvas, sourceWidth, sourceHeight, placement, [&](int x, int y, QRgb pixel) {
        if (reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] != pixel) {
            // first is set once, while the span is still empty, and last moves on with each
            // difference. Differences in rows 2 and 7 give the span 2 to 7, with the equal rows
            // between included.
            if (changed.empty()) changed.first = y;
            changed.last = y;
        }
    });
    return changed;
}

void RenderPanelRows(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                     QImage& image, RowSpan rows) {
    // A span can be drawn alone only over a fitting image whose other rows are up to date; the
    // caller answers for the latter.
    if (!fits(image, placement) || !PanelRowsOnCanvas(canvas, sourceWidth, sourceHeight, placement)) {
        RenderPanelFrame(canvas, sourceWidth, sourceHeight, placement, image);
        return;
    }
    if (!rows.empty()) renderRows(canvas, sourceWidth, placement, image, rows.first, rows.last);
}

}  // namespace platform
