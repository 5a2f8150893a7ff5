#include "platform/qt/qt_prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include <atomic>

namespace platform {
namespace {

std::atomic<int> g_queuedBoxes{0};

bool OnUiThread(const QApplication* app) { return QThread::currentThread() == app->thread(); }

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return QMessageBox::Information;
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Error: return QMessageBox::Critical;
    }
    return QMessageBox::Information;
}

}  // namespace

void QtPrompts::messageBox(const std::string& text, MessageKind kind) {
    QApplication* app = qApp;
    if (app == nullptr) return;
    const QString message = QString::fromStdString(text);
    const QString caption = QString::fromLatin1(kProgramName);
    if (OnUiThread(app)) {
        QMessageBox box(IconOf(kind), caption, message, QMessageBox::Ok, parent_.data());
        box.exec();
        return;
    }
    // A worker's box: shown modal on the UI thread while the worker goes on, so a window that
    // joins its worker on close never waits for a box that waits for that window's thread.
    const bool hadParent = !parent_.isNull();
    g_queuedBoxes.fetch_add(1);
    QMetaObject::invokeMethod(
        app,
        [parent = parent_, hadParent, message, caption, kind] {
            g_queuedBoxes.fetch_sub(1);
            // The window it was meant for has gone: nothing left to show it over.
            if (hadParent && parent.isNull()) return;
            auto* box = new QMessageBox(IconOf(kind), caption, message, QMessageBox::Ok, parent.data());
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::ApplicationModal);
            box->show();
        },
        Qt::QueuedConnection);
}

int QueuedWorkerBoxes() { return g_queuedBoxes.load(); }

std::optional<std::string> QtPrompts::openFileName(const std::string& title, const std::string& filter) {
    return fileName(title, filter, false);
}

std::optional<std::string> QtPrompts::saveFileName(const std::string& title, const std::string& filter) {
    return fileName(title, filter, true);
}

std::optional<std::string> QtPrompts::fileName(const std::string& title, const std::string& filter, bool save) {
    QApplication* app = qApp;
    if (app == nullptr || !OnUiThread(app)) return std::nullopt;
    const QString caption = QString::fromStdString(title);
    const QString filters = QString::fromStdString(filter);
    // Qt's save dialog asks before overwriting and adds no extension of its own.
    const QString chosen = save ? QFileDialog::getSaveFileName(parent_.data(), caption, QString(), filters)
                                : QFileDialog::getOpenFileName(parent_.data(), caption, QString(), filters);
    if (chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace platform
