#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace platform {

// Moves a caption-less window by a left-button drag on its client area. Where the platform
// moves windows itself (and on Wayland only it can), it does.
class WindowDrag {
public:
    // A left press on `window` or one of its children: true when the drag started.
    bool press(QWidget* window, const QMouseEvent& event);
    void move(QWidget* window, const QMouseEvent& event);
    void release() { dragging_ = false; }

private:
    bool dragging_ = false;
    QPoint offset_;
};

}  // namespace platform
