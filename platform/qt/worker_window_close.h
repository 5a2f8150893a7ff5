#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace platform {

// The one close of every window that runs an operation on a worker. A close or an exit while
// an operation runs asks it to stop at its next safe step and keeps the window, which shows
// what it waits for; once the operation has ended and the boxes it left have been read, the
// window is closed for good. The operation's last word is shown before the window goes: a
// worker's box is queued to this thread, so the close waits for it to arrive and be closed.
class WorkerWindowClose final : public QObject {
public:
    struct Hooks {
        std::function<bool()> running;          // an operation of the window runs
        std::function<void()> stop;             // asks it to stop at its next safe step
        std::function<std::string()> waitText;  // what the close waits for, in the window's words
        std::function<void(const QString&)> show;  // shows that text in the window
        std::function<void()> finish;           // closes the window for good
    };

    static constexpr int kCheckMs = 50;

    WorkerWindowClose(QWidget* window, Hooks hooks);

    // On a close or an exit: true when the window may go now. Otherwise the close is kept
    // pending and `finish` runs once nothing runs and no box is left to read.
    bool mayClose();
    bool pending() const { return pending_; }

private:
    void check();
    bool settled();

    QPointer<QWidget> window_;
    Hooks hooks_;
    QTimer timer_;
    bool pending_ = false;
    QString shown_;
};

// A message box is up, over any window: a close waits until it has been read.
bool MessageBoxShown();

}  // namespace platform
