#pragma once

#include <QObject>

#include <atomic>
#include <functional>

#include "platform/operation_end.h"

// The ends of a window's operations on their way from its workers to the window's thread,
// where each is shown. A member of the window it queues to: once the window has gone, an end
// still on its way is dropped with it. While one is on its way the window's close counts the
// operation as running, so its last word is shown before the window goes.
class OperationEndQueue {
public:
    // From a worker: on `window`'s thread, `first` (the window takes the operation's results),
    // then the end shown.
    void queue(QObject* window, const OperationEnd& end, std::function<void()> first = {});
    bool waiting() const { return waiting_.load() != 0; }

private:
    std::atomic<int> waiting_{0};
};
