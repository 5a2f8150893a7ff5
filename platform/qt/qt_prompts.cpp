#include "platform/qt/qt_prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace platform {
namespace {

// Runs the prompt on the UI thread; another thread waits for it.
template <typename Show>
void OnUiThread(QApplication* app, Show show) {
    if (QThread::currentThread() == app->thread()) {
        show();
    } else {
        QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
    }
}

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return QMessageBox::Information;
        case MessageKind::Warning: return QMessageBox::Warning;
        case MessageKind::Error: return QMessageBox::Critical;
    }
    return QMessageBox::Information;
}

}  // namespace

void QtPrompts::messageBox(const std::string& text, const std::string& title, MessageKind kind) {
    QApplication* app = qApp;
    if (app == nullptr) return;
    const QString message = QString::fromStdString(text);
    const QString caption = title.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(title);
    auto show = [this, message, caption, kind] {
        QMessageBox box(IconOf(kind), caption, message, QMessageBox::Ok, parent_.data());
        box.exec();
    };
    OnUiThread(app, show);
}

std::optional<std::string> QtPrompts::openFileName(const std::string& title, const std::string& filter) {
    return fileName(title, filter, false);
}

std::optional<std::string> QtPrompts::saveFileName(const std::string& title, const std::string& filter) {
    return fileName(title, filter, true);
}

std::optional<std::string> QtPrompts::fileName(const std::string& title, const std::string& filter, bool save) {
    QApplication* app = qApp;
    if (app == nullptr) return std::nullopt;
    QString chosen;
    auto show = [this, &chosen, save, caption = QString::fromStdString(title), filters = QString::fromStdString(filter)] {
        // Qt's save dialog asks before overwriting and adds no extension of its own.
        chosen = save ? QFileDialog::getSaveFileName(parent_.data(), caption, QString(), filters)
                      : QFileDialog::getOpenFileName(parent_.data(), caption, QString(), filters);
    };
    OnUiThread(app, show);
    if (chosen.isEmpty()) return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace platform
