#include "platform/qt/qt_panel_sink.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>

#include <cstring>
#include <vector>

namespace platform {
namespace {

// 0x00BBGGRR to an opaque 0xAARRGGBB.
constexpr QRgb toArgb(COLORREF c) { return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu); }

// The plain 1:1 row; restrict lets the compiler vectorise it.
void convertRow(const COLORREF* __restrict source, QRgb* __restrict target, int width) {
    for (int x = 0; x < width; ++x) target[x] = toArgb(source[x]);
}

// Nearest-neighbour copy of the canvas part into `image`, resized to the placement when needed;
// key-coloured pixels become fully transparent. A 1:1 placement copies whole rows.
void renderFrame(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement,
                 QImage& image) {
    if (image.width() != placement.width || image.height() != placement.height) {
        image = QImage(placement.width, placement.height, QImage::Format_ARGB32_Premultiplied);
    }
    const bool direct = placement.width == sourceWidth && placement.height == sourceHeight &&
                        sourceWidth <= canvas.width() && sourceHeight <= canvas.height();
    std::vector<int> columns;
    if (!direct) {
        columns.resize(static_cast<std::size_t>(placement.width));
        for (int x = 0; x < placement.width; ++x) columns[static_cast<std::size_t>(x)] = x * sourceWidth / placement.width;
    }
    for (int y = 0; y < placement.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int sy = y * sourceHeight / placement.height;
        if (direct) {
            const COLORREF* source = canvas.row(sy);
            if (placement.keyColour) {
                const COLORREF key = *placement.keyColour;
                for (int x = 0; x < placement.width; ++x) row[x] = source[x] == key ? 0u : toArgb(source[x]);
            } else {
                convertRow(source, row, placement.width);
            }
            continue;
        }
        for (int x = 0; x < placement.width; ++x) {
            const COLORREF c = canvas.getPixel(columns[static_cast<std::size_t>(x)], sy);
            row[x] = (placement.keyColour && c == *placement.keyColour) ? 0u : toArgb(c);
        }
    }
}

}  // namespace

QtPanelSink::QtPanelSink(QWidget* window) : window_(window) {}

bool QtPanelSink::sameAsShown(const Canvas& canvas, int sourceWidth, int sourceHeight,
                              const PanelPlacement& placement) {
    const bool samePlace = shownValid_ && placement.x == shownPlacement_.x && placement.y == shownPlacement_.y &&
                           placement.width == shownPlacement_.width && placement.height == shownPlacement_.height &&
                           placement.keyColour == shownPlacement_.keyColour && sourceWidth == shownWidth_ &&
                           sourceHeight == shownHeight_;
    const bool readable = sourceWidth <= canvas.width() && sourceHeight <= canvas.height();
    const std::size_t rowBytes = static_cast<std::size_t>(sourceWidth) * sizeof(COLORREF);
    bool same = samePlace && readable;
    for (int y = 0; same && y < sourceHeight; ++y) {
        same = std::memcmp(canvas.row(y), shown_.data() + static_cast<std::size_t>(y) * sourceWidth, rowBytes) == 0;
    }
    if (same) return true;
    shownValid_ = readable;
    if (readable) {
        shown_.resize(static_cast<std::size_t>(sourceWidth) * sourceHeight);
        for (int y = 0; y < sourceHeight; ++y) {
            std::memcpy(shown_.data() + static_cast<std::size_t>(y) * sourceWidth, canvas.row(y), rowBytes);
        }
    }
    shownPlacement_ = placement;
    shownWidth_ = sourceWidth;
    shownHeight_ = sourceHeight;
    return false;
}

bool QtPanelSink::present(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) {
    if (sourceWidth <= 0 || sourceHeight <= 0 || placement.width <= 0 || placement.height <= 0) return false;
    // Screens present every pass; an unchanged frame needs neither a copy nor a repaint.
    if (sameAsShown(canvas, sourceWidth, sourceHeight, placement)) return true;
    renderFrame(canvas, sourceWidth, sourceHeight, placement, back_);
    {
        QMutexLocker lock(&mutex_);
        front_.swap(back_);
        rect_ = QRect(placement.x, placement.y, placement.width, placement.height);
    }
    if (!repaintPending_.exchange(true, std::memory_order_acq_rel)) {
        QWidget* target = window_.data();
        if (target == nullptr) {
            repaintPending_.store(false, std::memory_order_release);
            return true;
        }
        QPointer<QWidget> guard(target);
        QMetaObject::invokeMethod(
            target,
            [this, guard] {
                repaintPending_.store(false, std::memory_order_release);
                if (guard) guard->update(frameRect());
            },
            Qt::QueuedConnection);
    }
    return true;
}

void QtPanelSink::paint(QPainter& painter) {
    QMutexLocker lock(&mutex_);
    if (!front_.isNull()) painter.drawImage(rect_.topLeft(), front_);
}

QImage QtPanelSink::frame() const {
    QMutexLocker lock(&mutex_);
    return front_.copy();
}

QRect QtPanelSink::frameRect() const {
    QMutexLocker lock(&mutex_);
    return rect_;
}

}  // namespace platform
