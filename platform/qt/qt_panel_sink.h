#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <atomic>
#include <functional>
#include <vector>

#include "platform/panel_sink.h"

class QPainter;

namespace platform {

// How a sink waits out the rest of a display frame before it repaints: a single-shot timer of
// `ms` that goes with `context`. Tests swap in one that records the wait.
using PanelRepaintTimer = void (*)(int ms, QObject* context, std::function<void()> due);
// nullptr puts the real timer back.
void SetPanelRepaintTimer(PanelRepaintTimer timer);

// The panel of one window: present() renders the rows of the canvas that changed into the
// front image under a short lock and asks for a repaint of them with a queued call; the
// window's paint handler calls paint(). Requests coalesce: while one repaint is pending no
// further one is queued, and the area it repaints grows to cover every change since. Repaints
// come at most once a display frame (16 ms): a program that presents more often than a screen
// can show costs no more.
class QtPanelSink final : public PanelSink {
public:
    explicit QtPanelSink(QWidget* window);

    bool present(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) override;

    // UI thread: draws the newest frame where it meets `exposed` (window coordinates).
    void paint(QPainter& painter, const QRect& exposed);

    // A copy of the newest frame and where it goes (for tests and screenshots).
    QImage frame() const;
    QRect frameRect() const;

private:
    // UI thread: asks the window to repaint what changed, once its frame time has come.
    void repaintWhenDue();

    QPointer<QWidget> window_;
    QElapsedTimer lastRepaint_;  // UI thread
    // The presenting thread's: where and from what part the front image was rendered, and,
    // for a 1:1 placement, that part of the canvas as it was (a compare at memory speed).
    PanelPlacement shownPlacement_;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    bool shownOneToOne_ = false;
    std::vector<COLORREF> shownCanvas_;
    // The canvas and its state last presented: the same again is not compared.
    const Canvas* shownSource_ = nullptr;
    Canvas::Version shownVersion_;
    mutable QMutex mutex_;
    // Only the presenting thread changes it, under the lock, so that thread also reads it
    // without one.
    QImage front_;
    QRect rect_;
    QRect dirty_;  // window coordinates changed since the last repaint request was taken
    std::atomic<bool> repaintPending_{false};
};

}  // namespace platform
