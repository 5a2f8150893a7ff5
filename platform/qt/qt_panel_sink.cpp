#include "platform/qt/qt_panel_sink.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>

namespace platform {
namespace {

QRgb toArgb(COLORREF c) {
    return qRgb(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu), static_cast<int>((c >> 16) & 0xFFu));
}

// Nearest-neighbour copy of the canvas part into an image of the placement's size;
// key-coloured pixels become fully transparent.
QImage renderFrame(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) {
    QImage image(placement.width, placement.height, QImage::Format_ARGB32);
    for (int y = 0; y < placement.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int sy = y * sourceHeight / placement.height;
        for (int x = 0; x < placement.width; ++x) {
            const int sx = x * sourceWidth / placement.width;
            const COLORREF c = canvas.getPixel(sx, sy);
            row[x] = (placement.keyColour && c == *placement.keyColour) ? 0u : toArgb(c);
        }
    }
    return image;
}

}  // namespace

QtPanelSink::QtPanelSink(QWidget* window) : window_(window) {}

bool QtPanelSink::present(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) {
    if (sourceWidth <= 0 || sourceHeight <= 0 || placement.width <= 0 || placement.height <= 0) return false;
    QImage image = renderFrame(canvas, sourceWidth, sourceHeight, placement);
    {
        QMutexLocker lock(&mutex_);
        front_.swap(image);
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
