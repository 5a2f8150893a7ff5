#pragma once

#include <QApplication>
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

}  // namespace testing_support
