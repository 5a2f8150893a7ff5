#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;
class QWindow;

namespace platform {

// Hands a move over to the platform where only it can move windows; true when it took it.
// Tests swap in one that records when a move would be handed over.
using PlatformMoveStarter = bool (*)(QWindow* window);
// nullptr puts the real one back.
void SetPlatformMoveStarter(PlatformMoveStarter starter);

// Moves a caption-less window by a left-button drag on its client area. A press alone moves
// nothing: only once the pointer has gone past the desktop's drag distance with the button
// still held does the move start, so a click or a tap stays a click. Where the platform moves
// windows itself (and on Wayland only it can), it does.
class WindowDrag {
public:
    // A left press on `window` or one of its children: true when it may become a drag.
    bool press(QWidget* window, const QMouseEvent& event);
    void move(QWidget* window, const QMouseEvent& event);
    void release() { state_ = State::Idle; }

private:
    enum class State { Idle, Pressed, MovedByPlatform, MovedByHand };

    State state_ = State::Idle;
    QPoint pressedAt_;  // global
    QPoint offset_;     // from the window's corner to the pointer
};

}  // namespace platform
