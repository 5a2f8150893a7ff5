/*
 * Counts each end before posting it, so a close never sees a gap between the worker finishing and
 * the end's arrival on the window's thread.
 */
#include "workbench/tools/qt/operation_end_queue.h"

#include <QMetaObject>

#include <utility>

void OperationEndQueue::queue(QObject* window, const OperationEnd& end, std::function<void()> first) {
    waiting_.fetch_add(1);
    QMetaObject::invokeMethod(
        window,
        [this, end, first = std::move(first)] {
            if (first) first();
            // A box shown holds a close by itself.
            waiting_.fetch_sub(1);
            platform::ShowOperationEnd(end);
        },
        Qt::QueuedConnection);
}
