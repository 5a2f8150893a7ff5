#include "platform/qt/worker_window_close.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <utility>

#include "platform/qt/qt_prompts.h"

namespace platform {

bool MessageBoxShown() {
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return qobject_cast<const QMessageBox*>(w) != nullptr && w->isVisible();
    });
}

WorkerWindowClose::WorkerWindowClose(QWidget* window, Hooks hooks) : window_(window), hooks_(std::move(hooks)) {
    timer_.setInterval(kCheckMs);
    connect(&timer_, &QTimer::timeout, this, &WorkerWindowClose::check);
}

// Nothing runs, and every box a worker queued before it ended has been shown and read.
bool WorkerWindowClose::settled() {
    return !hooks_.running() && QueuedWorkerBoxes() == 0 && !MessageBoxShown();
}

bool WorkerWindowClose::mayClose() {
    if (pending_) return false;
    if (settled()) return true;
    pending_ = true;
    if (hooks_.running()) hooks_.stop();
    check();
    timer_.start();
    return false;
}

void WorkerWindowClose::check() {
    if (!settled()) {
        // While a box is up the box itself says what the window waits for.
        const QString text = hooks_.running() ? QString::fromStdString(hooks_.waitText()) : QString();
        if (!text.isEmpty() && text != shown_) {
            shown_ = text;
            hooks_.show(text);
        }
        return;
    }
    timer_.stop();
    pending_ = false;
    if (!window_.isNull()) hooks_.finish();
}

}  // namespace platform
