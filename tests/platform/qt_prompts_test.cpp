/*
 * Drives the prompts from the UI thread and from worker threads, and looks at the active modal
 * widget to see what is on screen. On the UI thread messageBox returns only after its box closes,
 * so a timer set beforehand has to read and close it. On a worker the call returns at once, and
 * the box appears when the UI thread next handles events. Watchdogs guard two of the joins, where
 * a worker waiting for the UI thread would hang.
 */
#include "platform/qt/qt_prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/watchdog.h"

namespace {

struct Shown {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// Closes the next message box once it shows, and tells what it showed.
void CloseTheBoxWhenShown(Shown& shown) {
    // A zero timer fires only when an event loop runs, here the loop of the box itself. If no box
    // is active yet it arms itself again, so shown is held by reference across several turns and
    // must outlive them.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return CloseTheBoxWhenShown(shown);
        shown = {box->icon(), box->windowTitle(), box->text()};
        box->accept();
    });
}

TEST(QtPrompts, EachKindHasItsIconAndEveryBoxTheProgramsName) {
    testing_support::EnsureApplication();
    const struct {
        platform::MessageKind kind;
        QMessageBox::Icon icon;
    } cases[] = {
        {platform::MessageKind::Information, QMessageBox::Information},
        {platform::MessageKind::Warning, QMessageBox::Warning},
        {platform::MessageKind::Error, QMessageBox::Critical},
    };
    platform::QtPrompts prompts(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Shown shown;
        // Has to come before messageBox, which blocks this thread until something closes the box.
        CloseTheBoxWhenShown(shown);
        prompts.messageBox("Load source code failed!", c.kind);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.title, "RVT");
        EXPECT_EQ(shown.text, "Load source code failed!");
    }

}

// Null when no modal widget is active, or when the active one is not a message box.
QMessageBox* ShownBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

TEST(QtPrompts, AWorkersBoxDoesNotWaitAndShowsModalOnTheUiThread) {
    testing_support::EnsureApplication();
    QWidget window;
    platform::QtPrompts prompts(&window);
    {
        // The UI thread pumps nothing while it joins: a worker that waited for it would hang here.
        testing_support::Watchdog watchdog("a worker's message box", std::chrono::seconds(20));
        std::thread worker([&] { prompts.messageBox("Reset box failed!", platform::MessageKind::Error); });
        worker.join();
    }
    // The worker has only left a request behind; the box is created once this wait lets the UI
    // thread handle events.
    ASSERT_TRUE(testing_support::Eventually([] { return ShownBox() != nullptr; }));
    QMessageBox* box = ShownBox();
    EXPECT_EQ(box->thread(), QApplication::instance()->thread());
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), "Reset box failed!");
    // A QPointer turns null when its object is destroyed, so it can tell a freed box from one that
    // is merely hidden.
    QPointer<QMessageBox> closed(box);
    box->accept();
    EXPECT_TRUE(testing_support::Eventually([&] { return closed.isNull(); })) << "a shown box is freed once closed";
}

TEST(QtPrompts, AWorkersBoxForAWindowThatHasGoneIsDropped) {
    testing_support::EnsureApplication();
    auto window = std::make_unique<QWidget>();
    platform::QtPrompts prompts(window.get());
    std::thread([&] { prompts.messageBox("Get box information failed!"); }).join();
    // The worker's request is still pending here, because no events have been handled since it was
    // made.
    window.reset();
    QApplication::processEvents();
    // The second pass picks up anything the first one queued, so a late box would still be seen.
    QApplication::processEvents();
    EXPECT_EQ(ShownBox(), nullptr);
}

TEST(QtPrompts, AWorkerGetsNoFileDialog) {
    testing_support::EnsureApplication();
    platform::QtPrompts prompts(nullptr);
    testing_support::Watchdog watchdog("a worker's file dialog", std::chrono::seconds(20));
    // Both start with a value, so an empty result proves that the call returned nothing, not that
    // the assignment was never reached.
    std::optional<std::string> open = "unset";
    std::optional<std::string> save = "unset";
    std::thread([&] {
        open = prompts.openFileName("Open", "CSV (*.csv)");
        save = prompts.saveFileName("Save", "BIN (*.bin)");
    }).join();
    EXPECT_FALSE(open);
    EXPECT_FALSE(save);
    EXPECT_EQ(ShownBox(), nullptr);
}

}  // namespace
