/*
 * Drives a real mirror window over an absent box with synthesised keys and mouse events, and
 * checks what the window does with them. The fixture initialises the window without showing it, so
 * most tests call showActive() first; the modal test lets exec() show it. Results that depend on
 * the desktop, such as activation, moves and popups, are awaited through Eventually, which runs
 * the event loop between checks. The place test builds its own bench, because another window's
 * place must exist before the mirror opens.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialog_sim6240.h"
#include "platform/qt/window_drag.h"
#include "platform/qt/window_places.h"
#include "tests/app/mirror_window_bench.h"
#include "tests/support/dead_process.h"
#include "tests/support/qt_application.h"
#include "tests/support/watchdog.h"

// The mirror window's place, size, band and focus as the desktop sees them. These run on the
// offscreen platform and again on an X display, with and without a window manager.
namespace {

// The panel's place inside the window. With 10 pixels on every side it makes 500 x 340, the size
// expected while the right side is hidden. Describe() recognises the panel by this rectangle, so a
// change of layout must be made here too.
const QRect kPanel(10, 10, 480, 320);

// Events are handled before each check, so the condition sees what the window system has answered.
// It may be called many times and must bear that. The check after the deadline catches a change
// made by the last round of events.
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
    // Buttons are told apart by their text, and the one without text is the minimise button. Any
    // other widget is named by its geometry or else its class, so a failed comparison still says
    // where the focus went.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text().isEmpty() ? "minimise" : button->text().toStdString();
    }
    return widget->geometry() == kPanel ? "panel" : widget->metaObject()->className();
}

// Sends both halves of a keystroke, since a Qt button reacts to Space on the release. Both go to
// the same widget, even when the press has moved the focus on, as Tab does.
void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// The application must exist before any widget, so the suite creates it before the first bench is
// built.
class MirrorWindowMode : public ::testing::Test, protected window_testing::MirrorWindowBench {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    MirrorWindowMode() : MirrorWindowBench(sim::BusState::Absent) { window->OnInitDialog(); }
    // Keyboard focus is settled only once the window is active, and a window manager may grant
    // that some time after the request.
    void showActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(Eventually([&] { return window->isActiveWindow(); })) << "the window takes the keyboard";
    }
    // The widgets Tab visits from the focused one until it is back there.
    std::vector<std::string> tabRound() {
        std::vector<std::string> visited{Describe(window->focusWidget())};
        // Eight Tabs bound the walk: should the focus circle without coming back to the first
        // widget, the list grows too long and the caller's comparison fails instead of the loop
        // hanging. A sole focusable widget gives a list of one.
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
    // QRect::center() rounds to whole pixels, so a window may be centred and still be a pixel off
    // in each direction.
    ASSERT_TRUE(Eventually([&] { return (window->frameGeometry().center() - screen.center()).manhattanLength() <= 2; }))
        << "at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " on a screen of "
        << screen.width() << " x " << screen.height();
}

// The top-most band and the right panel change while the dialog runs modally, as they do
// from its context menu: it stays open, where it was.
TEST_F(MirrorWindowMode, TopMostAndTheRightPanelChangeUnderExecKeepingPlaceAndSize) {
    // exec() returns once the dialog is closed, and an assertion that fails in the callback below
    // would skip the accept() that closes it. The watchdog bounds that wait.
    testing_support::Watchdog watchdog("the window's modal run", std::chrono::seconds(60));
    struct Step {
        const char* name;
        void (CDialogSim6240::*toggle)();
        bool topMost;
        int width;
    };
    // The steps build on each other: topMost and width are the state after the toggle. The window
    // starts top-most with its right side shown, and hiding that side takes off 132 pixels, from
    // 632 to 500.
    const Step steps[] = {
        {"top-most off", &CDialogSim6240::OnToggleTopMost, false, 632},
        {"top-most on", &CDialogSim6240::OnToggleTopMost, true, 632},
        {"panel hidden", &CDialogSim6240::OnToggleRightSide, true, 500},
        {"panel shown", &CDialogSim6240::OnToggleRightSide, true, 632},
    };
    std::size_t stepsDone = 0;
    bool reachedTheEnd = false;
    QRect start;
    // The zero timer fires once exec() runs its event loop, so the steps happen inside the modal
    // run.
    QTimer::singleShot(0, window.get(), [&] {
        ASSERT_TRUE(Eventually([&] { return window->isVisible() && window->isActiveWindow(); }));
        // Taken once the window is visible and active; every step is measured against this corner.
        start = window->frameGeometry();
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            (window.get()->*step.toggle)();
            const QRect expected(start.topLeft(), QSize(step.width, 340));
            EXPECT_TRUE(Eventually([&] { return window->frameGeometry() == expected; }))
                << "at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
                << window->frameGeometry().width() << " x " << window->frameGeometry().height();
            // Setting window flags hides a Qt widget, and hiding a dialog ends its exec(). A
            // toggle must therefore leave the window visible without the modal loop having ended
            // on the way.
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
    // If exec() had returned early, checks in the callback could have been skipped without a
    // failure; the count shows that all four steps ran.
    EXPECT_EQ(stepsDone, std::size(steps));
    EXPECT_TRUE(reachedTheEnd) << "the modal run ended before the window was closed";
}

TEST_F(MirrorWindowMode, FocusStartsOnThePanelWhereSpaceAndEnterDoNothing) {
    showActive();
    EXPECT_EQ(Describe(window->focusWidget()), "panel");
    // Enter clicks a QDialog's default button and Space the focused one, so a stray key could
    // close or minimise the window.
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
    // Moves the focus off the panel, so that hiding the right side hides the very button that
    // holds it.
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
    // The window should move by exactly this offset. Local positions are worked out from the
    // screen position when each event is built: once the window has followed by (30, 20), the
    // pointer is at (100, 100) inside it again.
    const QPointF to = gripOnScreen + QPointF(30, 20);
    QMouseEvent move(QEvent::MouseMove, window->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, window->mapFromGlobal(to), to, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(window.get(), &release);
    EXPECT_TRUE(Eventually([&] { return window->pos() == before + QPoint(30, 20); }));
}

// Another instance's mirror, dragged to the screen's top-left corner, or the place a killed
// instance left behind: the new window opens apart from the one and over the other.
TEST(MirrorWindowPlace, OpensApartFromAnotherInstancesWindowOnly) {
    testing_support::EnsureApplication();
    QWidget probe;
    // The folder is asked of WindowPlaces itself, so the file left for the dead process lies where
    // the new window looks.
    const QString folder = platform::WindowPlaces(&probe).folder();
    ASSERT_FALSE(folder.isEmpty());
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "a killed instance's place" : "another instance's window");
        QWidget other;
        other.setWindowFlags(Qt::FramelessWindowHint);
        // Filled for the live window only. It is declared after the widget it refers to and so is
        // destroyed before it.
        std::optional<platform::WindowPlaces> otherPlaces;
        const QRect otherFrame(QGuiApplication::primaryScreen()->availableGeometry().topLeft(), QSize(632, 340));
        QString deadFile;
        if (killed) {
            // The file is named after a process that no longer runs and holds x, y, width and
            // height, for example "0 0 632 340" on a screen that starts at 0,0. The QFile closes
            // at the end of this block, so the line is on disk before the bench opens its window.
            deadFile = QStringLiteral("%1/%2-1").arg(folder).arg(testing_support::DeadProcessId());
            QFile out(deadFile);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QStringLiteral("%1 %2 632 340\n").arg(otherFrame.x()).arg(otherFrame.y()).toLatin1());
        } else {
            otherPlaces.emplace(&other);
            other.setGeometry(otherFrame);
            other.show();
            ASSERT_TRUE(Eventually([&] { return other.isVisible(); }));
        }
        window_testing::MirrorWindowBench bench(sim::BusState::Absent);
        bench.window->OnInitDialog();
        bench.window->show();
        QApplication::processEvents();
        const QRect frame = bench.window->frameGeometry();
        const QRect area = bench.window->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(frame));
        const QRect covered = frame & other.frameGeometry();
        if (killed) {
            EXPECT_FALSE(QFile::exists(deadFile));
            EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2) << "centred";
        } else {
            // Some overlap is allowed, but less than half the window: 632 * 340 / 2 = 107440
            // pixels. Frames that do not meet give an empty rectangle and count as 0.
            EXPECT_LT(covered.width() * covered.height(), 632 * 340 / 2)
                << "at " << frame.x() << "," << frame.y() << " beside " << other.x() << "," << other.y();
        }
    }
}

// The screen position is what the caller fixes; the local one is derived at the moment of sending,
// so it stays right after the window has moved.
void SendMouse(QWidget* window, QEvent::Type type, const QPointF& onScreen, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, window->mapFromGlobal(onScreen), onScreen, button, held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// A file-level counter, because the move starter is a plain function pointer and cannot capture a
// test's variable.
int g_movesHandedOver = 0;

// Answers true, as a platform that took the move over, yet moves nothing. That is why even the
// drag case expects the window at its old place.
bool RecordMoveHandedOver(QWindow*) {
    ++g_movesHandedOver;
    return true;
}

// A click, a tap (press and release in the same millisecond) or a press that wobbles less
// than the drag distance is no drag: nothing is handed to the platform, whose move would go on
// after a release it never saw, and the window stays put. Only motion past the distance with
// the button held asks for the platform's move, once.
TEST_F(MirrorWindowMode, AClickOrATapLeavesTheWindowWhereItIs) {
    showActive();
    const QPoint before = window->pos();
    const QPointF grip = window->mapToGlobal(QPointF(100, 100));
    const int distance = QApplication::startDragDistance();
    // With a drag distance of 10 the wobble is 5 + 1 = 6 pixels, under it, and the next point is
    // 14, past it.
    const QPointF wobble = grip + QPointF(distance / 2, 1);
    const QPointF past = grip + QPointF(distance + 4, 0);
    const struct {
        const char* name;
        std::vector<QPointF> heldMoves;
        int handedOver;
        QPoint moved;
    } cases[] = {
        {"tap", {}, 0, {}},
        {"click with a wobble", {wobble}, 0, {}},
        {"drag the platform takes over", {wobble, past, past + QPointF(20, 0)}, 1, {}},
    };
    // The starter is shared by the whole program and must be put back after the loop. The loop
    // uses EXPECT and no ASSERT, so a failed check cannot return before that.
    platform::SetPlatformMoveStarter(&RecordMoveHandedOver);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->move(before);
        g_movesHandedOver = 0;
        SendMouse(window.get(), QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        for (const QPointF& at : c.heldMoves) SendMouse(window.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        const QPointF releasedAt = c.heldMoves.empty() ? grip : c.heldMoves.back();
        SendMouse(window.get(), QEvent::MouseButtonRelease, releasedAt, Qt::LeftButton, Qt::NoButton);
        // Motion with no button held, up to (150, 75) from the grip: a window that still believed
        // itself dragged would follow it.
        for (int step = 1; step <= 5; ++step) {
            SendMouse(window.get(), QEvent::MouseMove, grip + QPointF(30 * step, 15 * step), Qt::NoButton, Qt::NoButton);
        }
        EXPECT_EQ(g_movesHandedOver, c.handedOver);
        EXPECT_TRUE(Eventually([&] { return window->pos() == before + c.moved; }))
            << "at " << window->x() << "," << window->y();
    }
    platform::SetPlatformMoveStarter(nullptr);
}

// The context menu opens from the keyboard too, at the pointer when it is over the window,
// else over the panel.
TEST_F(MirrorWindowMode, TheMenuKeyAndShiftF10OpenTheContextMenu) {
    showActive();
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {{"Menu", Qt::Key_Menu, Qt::NoModifier, true},
                 {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, true},
                 {"F10", Qt::Key_F10, Qt::NoModifier, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(window->focusWidget(), &press);
        QMenu* menu = nullptr;
        const auto open = [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr && menu->isVisible();
        };
        if (!c.opens) {
            // Waiting through Eventually for a menu that must not come would take its full ten
            // seconds, so one round of events is run instead.
            QApplication::processEvents();
            EXPECT_FALSE(open());
            continue;
        }
        ASSERT_TRUE(Eventually(open));
        const QList<QAction*> items = menu->actions();
        ASSERT_GE(items.size(), 3);
        // The window starts top-most, so the entry offers to cancel that.
        EXPECT_EQ(items[2]->text(), "TopMost Cancel");
        // The pointer is wherever the desktop has it, so the place is checked only when it lies
        // outside the window.
        if (!window->frameGeometry().contains(QCursor::pos())) {
            EXPECT_TRUE(QRect(window->mapToGlobal(kPanel.topLeft()), kPanel.size()).contains(menu->pos())) << "over the panel";
        }
        menu->close();
        // The next case looks for the active popup and must not find this one.
        ASSERT_TRUE(Eventually([] { return QApplication::activePopupWidget() == nullptr; }));
    }
}

}  // namespace
