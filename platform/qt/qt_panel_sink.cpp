/*
 * Carries frames from the presenting thread to the window's paint handler through a front image
 * under a mutex. present() finds the changed rows, renders them, adds them to dirty_ and queues a
 * repaint unless repaintPending_ says one is on its way. On the UI thread repaintWhenDue() waits
 * out the frame time, takes the dirty area and asks the window for an update, whose handler draws
 * from the front image in paint().
 */
#include "platform/qt/qt_panel_sink.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>
#include <QTimer>

#include <cstring>
#include <utility>

#include "platform/qt/panel_frame.h"

namespace platform {
namespace {

constexpr qint64 kFrameMs = 16;

void SingleShot(int ms, QObject* context, std::function<void()> due) { QTimer::singleShot(ms, context, std::move(due)); }

// Atomic because it can be swapped on one thread while the UI thread reads it.
std::atomic<PanelRepaintTimer> g_repaintTimer{&SingleShot};

// kept holds the rows packed, width pixels each, so it must have been filled at this same width.
bool sameRow(const std::vector<COLORREF>& kept, const Canvas& canvas, int width, int y) {
    return std::memcmp(kept.data() + static_cast<std::size_t>(y) * width, canvas.row(y), width * sizeof(COLORREF)) == 0;
}

// The rows of a 1:1 part that differ from the copy kept of it, from the first to the last.
RowSpan changedCanvasRows(const std::vector<COLORREF>& kept, const Canvas& canvas, int width, int height) {
    RowSpan changed;
    int y = 0;
    while (y < height && sameRow(kept, canvas, width, y)) ++y;
    if (y == height) return changed;
    changed.first = y;
    // The upward scan needs no bound: the row found above differs, so it stops there at the
    // latest.
    y = height - 1;
    while (sameRow(kept, canvas, width, y)) --y;
    changed.last = y;
    return changed;
}

void keepCanvasRows(std::vector<COLORREF>& kept, const Canvas& canvas, int width, int height, RowSpan rows) {
    // The size changes only along with the placement or part, and then rows covers the whole
    // frame; otherwise the rows outside the span keep their contents.
    kept.resize(static_cast<std::size_t>(width) * height);
    for (int y = rows.first; y <= rows.last; ++y) {
        std::memcpy(kept.data() + static_cast<std::size_t>(y) * width, canvas.row(y), width * sizeof(COLORREF));
    }
}

}  // namespace

void SetPanelRepaintTimer(PanelRepaintTimer timer) { g_repaintTimer = timer != nullptr ? timer : &SingleShot; }

QtPanelSink::QtPanelSink(QWidget* window) : window_(window) {}

bool QtPanelSink::present(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) {
    // Refused before any state changes, so the last frame stays; the scaling also divides by these
    // sizes.
    if (sourceWidth <= 0 || sourceHeight <= 0 || placement.width <= 0 || placement.height <= 0) return false;
    const bool oneToOne = PanelRowsOnCanvas(canvas, sourceWidth, sourceHeight, placement);
    // False on the first call: the shown sizes start at 0 and smaller than 1 is refused above. The
    // whole frame is then rendered.
    const bool samePlace = placement.x == shownPlacement_.x && placement.y == shownPlacement_.y &&
                           placement.width == shownPlacement_.width && placement.height == shownPlacement_.height &&
                           placement.keyColour == shownPlacement_.keyColour && sourceWidth == shownWidth_ &&
                           sourceHeight == shownHeight_ && oneToOne == shownOneToOne_;
    // Screens present every pass: only the rows that changed are copied and repainted, and an
    // unchanged frame costs neither.
    if (samePlace && &canvas == shownSource_ && canvas.version() == shownVersion_) return true;
    // Noted even if the compare below finds no change, so the next call with this version returns
    // early.
    shownSource_ = &canvas;
    shownVersion_ = canvas.version();
    RowSpan rows{0, placement.height - 1};
    if (samePlace) {
        rows = oneToOne ? changedCanvasRows(shownCanvas_, canvas, sourceWidth, sourceHeight)
                        : ChangedRows(front_, canvas, sourceWidth, sourceHeight, placement);
    }
    if (rows.empty()) return true;
    if (oneToOne) keepCanvasRows(shownCanvas_, canvas, sourceWidth, sourceHeight, rows);
    shownPlacement_ = placement;
    shownWidth_ = sourceWidth;
    shownHeight_ = sourceHeight;
    shownOneToOne_ = oneToOne;
    const QRect place(placement.x, placement.y, placement.width, placement.height);
    {
        QMutexLocker lock(&mutex_);
        RenderPanelRows(canvas, sourceWidth, sourceHeight, placement, front_, rows);
        // A frame that moved repaints where it was too.
        if (rect_ != place) dirty_ |= rect_;
        rect_ = place;
        // Rows count from the frame's top: rows 2 to 7 of a frame at y 100 mark 6 rows from y 102.
        dirty_ |= QRect(place.x(), place.y() + rows.first, place.width(), rows.last - rows.first + 1);
    }
    // Comes after dirty_ has grown, so a repaint already pending picks up the new rows.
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
    // The first repaint has no earlier one to wait for and runs at once. If the last was 5 ms ago,
    // the timer gets 11 ms, and the pending flag stays set meanwhile.
    const qint64 since = lastRepaint_.isValid() ? lastRepaint_.elapsed() : kFrameMs;
    if (target != nullptr && since < kFrameMs) {
        // The timer goes with the window, and the sink with it.
        g_repaintTimer.load()(static_cast<int>(kFrameMs - since), target, [this] { repaintWhenDue(); });
        return;
    }
    // Cleared before dirty_ is taken. The other way round, a present in between would add its
    // rows, see the flag still set and queue nothing, leaving them unpainted.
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
    // The source rectangle is relative to the frame: with the frame at (10, 20), an area starting
    // at (15, 30) is read from (5, 10).
    if (!area.isEmpty()) painter.drawImage(area.topLeft(), front_, area.translated(-rect_.topLeft()));
}

QImage QtPanelSink::frame() const {
    QMutexLocker lock(&mutex_);
    // A deep copy made under the lock, so later renders do not show in it.
    return front_.copy();
}

QRect QtPanelSink::frameRect() const {
    QMutexLocker lock(&mutex_);
    return rect_;
}

}  // namespace platform
