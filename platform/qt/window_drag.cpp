#include "platform/qt/window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

bool WindowDrag::press(QWidget* window, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return false;
    QWindow* native = window->windowHandle();
    if (native != nullptr && native->startSystemMove()) return true;
    dragging_ = true;
    offset_ = event.globalPosition().toPoint() - window->frameGeometry().topLeft();
    return true;
}

void WindowDrag::move(QWidget* window, const QMouseEvent& event) {
    if (dragging_ && (event.buttons() & Qt::LeftButton)) window->move(event.globalPosition().toPoint() - offset_);
}

}  // namespace platform
