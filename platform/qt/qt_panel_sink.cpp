#include "platform/qt/qt_panel_sink.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>
#include <QTimer>

#include <cstring>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr qint64 kFrameMs = 16;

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

// The columns [first, last] of a row that differ; false when none does.
bool changedColumns(const COLORREF* now, const COLORREF* before, int width, int& first, int& last) {
    int left = 0;
    while (left < width && now[left] == before[left]) ++left;
    if (left == width) return false;
    int right = width - 1;
    while (now[right] == before[right]) --right;
    first = left;
    last = right;
    return true;
}

}  // namespace

QtPanelSink::QtPanelSink(QWidget* window) : window_(window) {}

QRect QtPanelSink::changedSinceShown(const Canvas& canvas, int sourceWidth, int sourceHeight,
                                     const PanelPlacement& placement) {
    const QRect whole(placement.x, placement.y, placement.width, placement.height);
    const bool samePlace = shownValid_ && placement.x == shownPlacement_.x && placement.y == shownPlacement_.y &&
                           placement.width == shownPlacement_.width && placement.height == shownPlacement_.height &&
                           placement.keyColour == shownPlacement_.keyColour && sourceWidth == shownWidth_ &&
                           sourceHeight == shownHeight_;
    const bool readable = sourceWidth <= canvas.width() && sourceHeight <= canvas.height();
    const std::size_t rowBytes = static_cast<std::size_t>(sourceWidth) * sizeof(COLORREF);
    QRect changed;
    if (samePlace && readable) {
        // The bounding box of what changed, in canvas pixels.
        for (int y = 0; y < sourceHeight; ++y) {
            const COLORREF* before = shown_.data() + static_cast<std::size_t>(y) * sourceWidth;
            if (std::memcmp(canvas.row(y), before, rowBytes) == 0) continue;
            int first = 0;
            int last = 0;
            changedColumns(canvas.row(y), before, sourceWidth, first, last);
            changed |= QRect(first, y, last - first + 1, 1);
        }
        if (changed.isEmpty()) return {};
        const bool direct = placement.width == sourceWidth && placement.height == sourceHeight;
        // A stretched copy moves pixels: the whole placement is repainted.
        changed = direct ? changed.translated(placement.x, placement.y) : whole;
    } else {
        changed = whole;
    }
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
    return changed;
}

bool QtPanelSink::present(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) {
    if (sourceWidth <= 0 || sourceHeight <= 0 || placement.width <= 0 || placement.height <= 0) return false;
    // Screens present every pass; an unchanged frame needs neither a copy nor a repaint.
    const QRect changed = changedSinceShown(canvas, sourceWidth, sourceHeight, placement);
    if (changed.isEmpty()) return true;
    renderFrame(canvas, sourceWidth, sourceHeight, placement, back_);
    {
        QMutexLocker lock(&mutex_);
        front_.swap(back_);
        // A frame that moved repaints where it was too.
        if (rect_ != QRect(placement.x, placement.y, placement.width, placement.height)) dirty_ |= rect_;
        rect_ = QRect(placement.x, placement.y, placement.width, placement.height);
        dirty_ |= changed;
    }
    if (!repaintPending_.exchange(true, std::memory_order_acq_rel)) {
        QWidget* target = window_.data();
        if (target == nullptr) {
            repaintPending_.store(false, std::memory_order_release);
            return true;
        }
        QMetaObject::invokeMethod(target, [this] { repaintWhenDue(); }, Qt::QueuedConnection);
    }
    return true;
}

void QtPanelSink::repaintWhenDue() {
    QWidget* target = window_.data();
    const qint64 since = lastRepaint_.isValid() ? lastRepaint_.elapsed() : kFrameMs;
    if (target != nullptr && since < kFrameMs) {
        // The timer goes with the window, and the sink with it.
        QTimer::singleShot(static_cast<int>(kFrameMs - since), target, [this] { repaintWhenDue(); });
        return;
    }
    repaintPending_.store(false, std::memory_order_release);
    QRect area;
    {
        QMutexLocker lock(&mutex_);
        area = std::exchange(dirty_, QRect());
    }
    lastRepaint_.start();
    if (target != nullptr && !area.isEmpty()) target->update(area);
}

void QtPanelSink::paint(QPainter& painter, const QRect& exposed) {
    QMutexLocker lock(&mutex_);
    if (front_.isNull()) return;
    const QRect area = exposed & rect_;
    if (!area.isEmpty()) painter.drawImage(area.topLeft(), front_, area.translated(-rect_.topLeft()));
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
