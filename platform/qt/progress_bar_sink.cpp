/*
 * Turns each progress report into a queued call on the bar's thread; reports from one thread
 * arrive in the order they were made.
 */
#include "platform/qt/progress_bar_sink.h"

void ProgressBarSink::setRange(int lower, int upper) {
    QMetaObject::invokeMethod(bar_, [bar = bar_, lower, upper] { bar->setRange(lower, upper); }, Qt::QueuedConnection);
}

void ProgressBarSink::setPosition(int position) {
    QMetaObject::invokeMethod(bar_, [bar = bar_, position] { bar->setValue(position); }, Qt::QueuedConnection);
}

void ProgressBarSink::setText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    QMetaObject::invokeMethod(
        bar_,
        [bar = bar_, shown] {
            // QProgressBar replaces %p, %v and %m in this text with percentage, value and steps.
            bar->setFormat(shown);
            bar->setTextVisible(true);
        },
        Qt::QueuedConnection);
}
