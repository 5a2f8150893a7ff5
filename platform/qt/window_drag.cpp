#include "platform/qt/window_drag.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Where the program may place its own windows it moves them itself: a move handed to an X
// window manager starts where the pointer is by the time the manager looks, and it may go on
// after a release the manager never saw. Only where windows cannot be placed is it handed over.
bool StartSystemMove(QWindow* window) {
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return false;
    return window->startSystemMove();
}

PlatformMoveStarter g_startMove = &StartSystemMove;  // UI thread

}  // namespace

void SetPlatformMoveStarter(PlatformMoveStarter starter) { g_startMove = starter != nullptr ? starter : &StartSystemMove; }

bool WindowDrag::press(QWidget* window, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return false;
    state_ = State::Pressed;
    pressedAt_ = event.globalPosition().toPoint();
    offset_ = pressedAt_ - window->frameGeometry().topLeft();
    return true;
}

void WindowDrag::move(QWidget* window, const QMouseEvent& event) {
    if (!(event.buttons() & Qt::LeftButton)) {
        // The release went elsewhere (a menu, the window manager): nothing is held any more.
        state_ = State::Idle;
        return;
    }
    const QPoint at = event.globalPosition().toPoint();
    if (state_ == State::Pressed) {
        if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
        QWindow* native = window->windowHandle();
        if (native != nullptr && g_startMove(native)) {
            state_ = State::MovedByPlatform;
            return;
        }
        state_ = State::MovedByHand;
    }
    if (state_ == State::MovedByHand) window->move(at - offset_);
}

}  // namespace platform
