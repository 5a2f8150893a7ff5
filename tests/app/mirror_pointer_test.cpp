#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>

#include <chrono>

#include "app/dialog_sim6240.h"
#include "tests/app/mirror_window_bench.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/x_input.h"

// The mirror under a window manager, by the X server's own pointer and keyboard: what a quick
// click, a touchpad tap and a drag do to the window's place, and the keyboard's context menu.
namespace {

using namespace std::chrono_literals;
using testing_support::Eventually;
using testing_support::ProcessEventsFor;
using testing_support::XInput;
using testing_support::XPointerTo;
using testing_support::XPointerWander;

class MirrorUnderThePointer : public ::testing::Test, protected window_testing::MirrorWindowBench {
protected:
    static void SetUpTestSuite() { testing_support::EnsureApplication(); }
    MirrorUnderThePointer() : MirrorWindowBench(sim::BusState::Absent) {}
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X display";
        window->OnInitDialog();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(Eventually([&] { return window->isActiveWindow(); })) << "the window takes the keyboard";
        ProcessEventsFor(200ms);
    }
    // A point on the panel, on the screen.
    QPoint grip() const { return window->mapToGlobal(QPoint(100, 100)); }
};

TEST_F(MirrorUnderThePointer, AClickOrATapThenMotionLeavesTheWindowWhereItIs) {
    for (const testing_support::XClick& c : testing_support::kClicksThatAreNoDrag) {
        SCOPED_TRACE(c.name);
        const QPoint before = window->pos();
        ASSERT_TRUE(XPointerTo(grip()));
        ASSERT_TRUE(XInput(c.input));
        ASSERT_TRUE(XPointerWander(grip(), QPoint(150, 75)));
        ProcessEventsFor(200ms);
        EXPECT_EQ(window->pos(), before) << "moved to " << window->x() << "," << window->y();
        // The next click must not be the one that ends a move either.
        ASSERT_TRUE(XInput({"click", "1"}));
        ProcessEventsFor(100ms);
        window->move(before);
        ProcessEventsFor(100ms);
    }
}

TEST_F(MirrorUnderThePointer, ADragWithTheButtonHeldMovesTheWindowWithThePointer) {
    const QPoint before = window->pos();
    const QPoint from = grip();
    ASSERT_TRUE(XPointerTo(from));
    ASSERT_TRUE(XInput({"mousedown", "1"}));
    ASSERT_TRUE(XPointerWander(from, QPoint(100, 50)));
    ASSERT_TRUE(XInput({"mouseup", "1"}));
    EXPECT_TRUE(Eventually([&] { return window->pos() == before + QPoint(100, 50); }))
        << "at " << window->x() << "," << window->y() << " from " << before.x() << "," << before.y();
    // Once let go, the pointer's motion moves nothing.
    const QPoint dropped = window->pos();
    ASSERT_TRUE(XPointerWander(from + QPoint(100, 50), QPoint(-80, -40)));
    ProcessEventsFor(200ms);
    EXPECT_EQ(window->pos(), dropped);
}

TEST_F(MirrorUnderThePointer, ShiftF10OpensTheContextMenu) {
    // Away from the window, so that the menu opens over the panel.
    ASSERT_TRUE(XPointerTo(QPoint(1, 1)));
    ASSERT_TRUE(XInput({"key", "--clearmodifiers", "shift+F10"}));
    QMenu* menu = nullptr;
    ASSERT_TRUE(Eventually([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible();
    }));
    EXPECT_TRUE(window->geometry().contains(menu->pos())) << "over the window";
    ASSERT_TRUE(XInput({"key", "Escape"}));
    EXPECT_TRUE(Eventually([] { return QApplication::activePopupWidget() == nullptr; }));
}

}  // namespace
