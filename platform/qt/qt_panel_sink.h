#pragma once

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <atomic>

#include "platform/panel_sink.h"

class QPainter;

namespace platform {

// The panel of one window: present() copies the canvas into a front image under a short
// lock and asks for a repaint with a queued call; the window's paint handler calls paint().
// Requests coalesce: while one repaint is pending no further one is queued.
class QtPanelSink final : public PanelSink {
public:
    explicit QtPanelSink(QWidget* window);

    bool present(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement) override;

    // UI thread: draws the newest frame.
    void paint(QPainter& painter);

    // A copy of the newest frame and where it goes (for tests and screenshots).
    QImage frame() const;
    QRect frameRect() const;

private:
    // True when the front image already shows this frame at this placement; otherwise notes
    // where it differs, the row the next compare starts at.
    bool sameAsShown(const Canvas& canvas, int sourceWidth, int sourceHeight, const PanelPlacement& placement);

    QPointer<QWidget> window_;
    // The presenting thread's: where and from what part the front image was rendered.
    PanelPlacement shownPlacement_;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    int changedRow_ = 0;  // where the last frame that changed differed first
    QImage back_;  // the presenting thread's; swapped with front_ under the lock
    mutable QMutex mutex_;
    // Only the presenting thread changes it, under the lock, so that thread also reads it
    // without one.
    QImage front_;
    QRect rect_;
    std::atomic<bool> repaintPending_{false};
};

}  // namespace platform
