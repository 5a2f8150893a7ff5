#include "platform/qt/qt_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace platform {
namespace {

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
    if (QThread::currentThread() == app->thread()) {
        show();
    } else {
        QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
    }
}

}  // namespace platform
