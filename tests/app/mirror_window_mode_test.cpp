#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/dialog_sim6240.h"
#include "tests/app/mirror_window_bench.h"
#include "tests/support/qt_application.h"
#include "tests/support/watchdog.h"

// The mirror window's place, size, band and focus as the desktop sees them. These run on the
// offscreen platform and again on an X display, with and without a window manager.
namespace {

const QRect kPanel(10, 10, 480, 320);

bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (condition()) return true;
    }
    return condition();
}

std::string Describe(const QWidget* widget) {
    if (widget == nullptr) return "nothing";
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text().isEmpty() ? "minimise" : button->text().toStdString();
    }
    return widget->geometry() == kPanel ? "panel" : widget->metaObject()->className();
}

void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

class MirrorWindowMode : public ::testing::Test, protected window_testing::MirrorWindowBench {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    MirrorWindowMode() : MirrorWindowBench(sim::BusState::Absent) { window->OnInitDialog(); }
    void showActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(Eventually([&] { return window->isActiveWindow(); })) << "the window takes the keyboard";
    }
    // The widgets Tab visits from the focused one until it is back there.
    std::vector<std::string> tabRound() {
        std::vector<std::string> visited{Describe(window->focusWidget())};
        for (int i = 0; i < 8; ++i) {
            Press(window->focusWidget(), Qt::Key_Tab);
            const std::string now = Describe(window->focusWidget());
            if (now == visited.front()) break;
            visited.push_back(now);
        }
        return visited;
    }
};

TEST_F(MirrorWindowMode, OpensCentredOnTheScreen) {
    showActive();
    const QRect screen = window->screen()->availableGeometry();
    ASSERT_TRUE(Eventually([&] { return (window->frameGeometry().center() - screen.center()).manhattanLength() <= 2; }))
        << "at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " on a screen of "
        << screen.width() << " x " << screen.height();
}

// The top-most band and the right panel change while the dialog runs modally, as they do
// from its context menu: it stays open, where it was.
TEST_F(MirrorWindowMode, TopMostAndTheRightPanelChangeUnderExecKeepingPlaceAndSize) {
    testing_support::Watchdog watchdog("the window's modal run", std::chrono::seconds(60));
    struct Step {
        const char* name;
        void (CDialogSim6240::*toggle)();
        bool topMost;
        int width;
    };
    const Step steps[] = {
        {"top-most off", &CDialogSim6240::OnToggleTopMost, false, 632},
        {"top-most on", &CDialogSim6240::OnToggleTopMost, true, 632},
        {"panel hidden", &CDialogSim6240::OnToggleRightSide, true, 500},
        {"panel shown", &CDialogSim6240::OnToggleRightSide, true, 632},
    };
    std::size_t stepsDone = 0;
    bool reachedTheEnd = false;
    QRect start;
    QTimer::singleShot(0, window.get(), [&] {
        ASSERT_TRUE(Eventually([&] { return window->isVisible() && window->isActiveWindow(); }));
        start = window->frameGeometry();
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            (window.get()->*step.toggle)();
            const QRect expected(start.topLeft(), QSize(step.width, 340));
            EXPECT_TRUE(Eventually([&] { return window->frameGeometry() == expected; }))
                << "at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
                << window->frameGeometry().width() << " x " << window->frameGeometry().height();
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->topMost(), step.topMost);
            EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), step.topMost);
            ++stepsDone;
        }
        // The dialog's own loop must still be running to take this later call.
        QTimer::singleShot(50, window.get(), [&] {
            reachedTheEnd = true;
            window->accept();
        });
    });
    window->exec();
    EXPECT_EQ(stepsDone, std::size(steps));
    EXPECT_TRUE(reachedTheEnd) << "the modal run ended before the window was closed";
}

TEST_F(MirrorWindowMode, FocusStartsOnThePanelWhereSpaceAndEnterDoNothing) {
    showActive();
    EXPECT_EQ(Describe(window->focusWidget()), "panel");
    for (int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        Press(window->focusWidget(), key);
        EXPECT_TRUE(window->isVisible()) << key;
        EXPECT_FALSE(window->isMinimized()) << key;
    }
    EXPECT_EQ(Describe(window->focusWidget()), "panel");
}

TEST_F(MirrorWindowMode, TabVisitsOnlyTheShownControls) {
    showActive();
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"panel", "minimise", "Update", "OK"}));
    Press(window->focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Describe(window->focusWidget()), "minimise");

    window->OnToggleRightSide();
    EXPECT_EQ(Describe(window->focusWidget()), "panel") << "focus leaves a hidden button";
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"panel"}));

    window->OnToggleRightSide();
    EXPECT_EQ(tabRound(), (std::vector<std::string>{"panel", "minimise", "Update", "OK"}));
}

// Where the platform cannot move windows itself, the window follows the mouse by hand.
TEST_F(MirrorWindowMode, DraggedByTheClientArea) {
    showActive();
    const QPoint before = window->pos();
    const QPointF grip(100, 100);
    const QPointF gripOnScreen = window->mapToGlobal(grip);
    QMouseEvent press(QEvent::MouseButtonPress, grip, gripOnScreen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &press);
    const QPointF to = gripOnScreen + QPointF(30, 20);
    QMouseEvent move(QEvent::MouseMove, window->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, window->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(window.get(), &release);
    EXPECT_TRUE(Eventually([&] { return window->pos() == before + QPoint(30, 20); }));
}

}  // namespace
