#include "platform/qt/qt_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

namespace platform {

void QtPrompts::messageBox(const std::string& text, const std::string& title) {
    const QString message = QString::fromStdString(text);
    const QString caption = QString::fromStdString(title);
    auto show = [this, message, caption] { QMessageBox::information(parent_.data(), caption, message); };
    QApplication* app = qApp;
    if (app == nullptr) return;
    if (QThread::currentThread() == app->thread()) {
        show();
    } else {
        QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
    }
}

}  // namespace platform
