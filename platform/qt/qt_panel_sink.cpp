#include "platform/qt/qt_panel_sink.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>

#include "platform/qt/panel_frame.h"

namespace platform {

QtPanelSink::QtPanelSink(QWidget* window) : window_(window) {}

bool QtPanelSink::sameAsShown(const Canvas& canvas, int sourceWidth, int sourceHeight,
                              const PanelPlacement& placement) {
    const bool samePlace = placement.x == shownPlacement_.x && placement.y == shownPlacement_.y &&
                           placement.width == shownPlacement_.width && placement.height == shownPlacement_.height &&
                           placement.keyColour == shownPlacement_.keyColour && sourceWidth == shownWidth_ &&
                           sourceHeight == shownHeight_;
    if (!samePlace) return false;
    const int changed = FirstChangedRow(front_, canvas, sourceWidth, sourceHeight, placement, changedRow_);
    if (changed < 0) return true;
    changedRow_ = changed;
    return false;
}

bool QtPanelSink::present(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) {
    if (sourceWidth <= 0 || sourceHeight <= 0 || placement.width <= 0 || placement.height <= 0) return false;
    // Screens present every pass; an unchanged frame needs neither a copy nor a repaint.
    if (sameAsShown(canvas, sourceWidth, sourceHeight, placement)) return true;
    RenderPanelFrame(canvas, sourceWidth, sourceHeight, placement, back_);
    shownPlacement_ = placement;
    shownWidth_ = sourceWidth;
    shownHeight_ = sourceHeight;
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
