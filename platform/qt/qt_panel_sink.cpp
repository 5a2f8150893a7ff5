#include "platform/qt/qt_panel_sink.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>
#include <QTimer>

#include <utility>

#include "platform/qt/panel_frame.h"

namespace platform {
namespace {

constexpr qint64 kFrameMs = 16;

}  // namespace

QtPanelSink::QtPanelSink(QWidget* window) : window_(window) {}

bool QtPanelSink::present(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) {
    if (sourceWidth <= 0 || sourceHeight <= 0 || placement.width <= 0 || placement.height <= 0) return false;
    const bool samePlace = placement.x == shownPlacement_.x && placement.y == shownPlacement_.y &&
                           placement.width == shownPlacement_.width && placement.height == shownPlacement_.height &&
                           placement.keyColour == shownPlacement_.keyColour && sourceWidth == shownWidth_ &&
                           sourceHeight == shownHeight_;
    // Screens present every pass: only the rows that changed are copied and repainted, and an
    // unchanged frame costs neither.
    const RowSpan rows = samePlace ? ChangedRows(front_, canvas, sourceWidth, sourceHeight, placement)
                                   : RowSpan{0, placement.height - 1};
    if (rows.empty()) return true;
    shownPlacement_ = placement;
    shownWidth_ = sourceWidth;
    shownHeight_ = sourceHeight;
    const QRect place(placement.x, placement.y, placement.width, placement.height);
    {
        QMutexLocker lock(&mutex_);
        RenderPanelRows(canvas, sourceWidth, sourceHeight, placement, front_, rows);
        // A frame that moved repaints where it was too.
        if (rect_ != place) dirty_ |= rect_;
        rect_ = place;
        dirty_ |= QRect(place.x(), place.y() + rows.first, place.width(), rows.last - rows.first + 1);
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
