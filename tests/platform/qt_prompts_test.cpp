#include "platform/qt/qt_prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <thread>

namespace {

int argc = 1;
char appName[] = "qt_prompts_test";
char* argv[] = {appName, nullptr};

struct Shown {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// Closes the next message box once it shows, and tells what it showed.
void CloseTheBoxWhenShown(Shown& shown) {
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return CloseTheBoxWhenShown(shown);
        shown = {box->icon(), box->windowTitle(), box->text()};
        box->accept();
    });
}

TEST(QtPrompts, EachKindHasItsIconAndAnEmptyTitleIsTheProgramsName) {
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
    QApplication::setApplicationDisplayName("rvt-under-test");
    const struct {
        platform::MessageKind kind;
        const char* title;
        QMessageBox::Icon icon;
        const char* shownTitle;
    } cases[] = {
        {platform::MessageKind::Information, "", QMessageBox::Information, "rvt-under-test"},
        {platform::MessageKind::Warning, "警告信息", QMessageBox::Warning, "警告信息"},
        {platform::MessageKind::Error, "Error", QMessageBox::Critical, "Error"},
        {platform::MessageKind::Error, "", QMessageBox::Critical, "rvt-under-test"},
    };
    platform::QtPrompts prompts(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownTitle);
        Shown shown;
        CloseTheBoxWhenShown(shown);
        prompts.messageBox("Load source code failed!", c.title, c.kind);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.title, QString::fromUtf8(c.shownTitle));
        EXPECT_EQ(shown.text, "Load source code failed!");
    }

    // From a worker, the box shows on the UI thread and the worker waits for it.
    Shown shown;
    CloseTheBoxWhenShown(shown);
    bool returned = false;
    std::thread worker([&] {
        prompts.messageBox("Reset box failed!", "", platform::MessageKind::Error);
        returned = true;
    });
    while (shown.text.isEmpty()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
}

}  // namespace
