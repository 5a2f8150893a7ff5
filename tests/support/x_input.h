#pragma once

#include <QApplication>
#include <QPoint>
#include <QProcess>
#include <QStringList>

#include <chrono>

namespace testing_support {

// Input as the X server delivers it to the window manager and the program (xdotool through
// XTEST), not events made inside the program: a press the window manager takes over, a
// release it keeps. True when xdotool ran and succeeded; the program's events go on meanwhile.
inline bool XInput(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(5000)) return false;
    while (xdotool.state() != QProcess::NotRunning) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        xdotool.waitForFinished(5);
    }
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// The program's events for a while, so that what the X server sent has all arrived.
inline void ProcessEventsFor(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The pointer to `at` on the screen.
inline bool XPointerTo(const QPoint& at) {
    return XInput({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

// The pointer on by `by` from `from`, in a few steps as a hand moves it.
inline bool XPointerWander(const QPoint& from, const QPoint& by) {
    for (int step = 1; step <= 5; ++step) {
        if (!XPointerTo(from + by * step / 5)) return false;
    }
    return true;
}

// Presses of the left button that are no drag: a touchpad's tap and a click held a moment.
struct XClick {
    const char* name;
    QStringList input;
};
inline const XClick kClicksThatAreNoDrag[] = {
    {"tap: press and release at once", {"click", "1"}},
    {"click held a moment", {"mousedown", "1", "sleep", "0.15", "mouseup", "1"}},
};

}  // namespace testing_support
