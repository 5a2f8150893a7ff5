#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <atomic>
#include <vector>

#include "platform/panel_sink.h"

class QPainter;

namespace platform {

// The panel of one window: present() copies the canvas into a front image under a short
// lock and asks for a repaint of what changed with a queued call; the window's paint handler
// calls paint(). Requests coalesce: while one repaint is pending no further one is queued, and
// the area it repaints grows to cover every change since. Repaints come at most once a display
// frame (16 ms): a program that presents more often than a screen can show costs no more.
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
    // The part of the placement that differs from the frame shown last (empty: nothing);
    // keeps the frame as the one shown.
    QRect changedSinceShown(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement);

    // UI thread: asks the window to repaint what changed, once its frame time has come.
    void repaintWhenDue();

    QPointer<QWidget> window_;
    QElapsedTimer lastRepaint_;  // UI thread
    // The presenting thread's copy of the frame shown last.
    std::vector<COLORREF> shown_;
    PanelPlacement shownPlacement_;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    bool shownValid_ = false;
    QImage back_;  // the presenting thread's; swapped with front_ under the lock
    mutable QMutex mutex_;
    QImage front_;
    QRect rect_;
    QRect dirty_;  // window coordinates changed since the last repaint request was taken
    std::atomic<bool> repaintPending_{false};
};

}  // namespace platform
