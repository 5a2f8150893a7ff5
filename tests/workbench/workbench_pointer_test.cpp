#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>

#include <chrono>
#include <optional>

#include "tests/support/qt_eventually.h"
#include "tests/support/workbench_fixture.h"
#include "tests/support/x_input.h"
#include "workbench/csaprefs_sub_dlg.h"

// The workbench under a window manager, by the X server's own pointer: a quick click or a tap
// on a page's ground leaves the window where it is; a drag there moves it.
namespace {

using namespace std::chrono_literals;
using testing_support::Eventually;
using testing_support::ProcessEventsFor;
using testing_support::XInput;
using testing_support::XPointerTo;
using testing_support::XPointerWander;

class WorkbenchUnderThePointer : public testing_support::WorkbenchFixture {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X display";
        start(sim::BusState::Absent);
        window->activateWindow();
        ASSERT_TRUE(Eventually([&] { return window->isActiveWindow() && window->page(0) != nullptr; }));
        ProcessEventsFor(200ms);
    }
    // A point of the shown page where no control is: the page's own ground, on the screen.
    std::optional<QPoint> ground() const {
        const QWidget* page = window->page(window->currentPage());
        for (int y = 20; y < page->height(); y += 10) {
            for (int x = 20; x < page->width(); x += 10) {
                const QPoint at = page->mapTo(window.get(), QPoint(x, y));
                if (window->pageRect().contains(at) && window->childAt(at) == page) return window->mapToGlobal(at);
            }
        }
        return std::nullopt;
    }
};

TEST_F(WorkbenchUnderThePointer, AClickOrATapOnAPageLeavesTheWindowWhereItIs) {
    const std::optional<QPoint> grip = ground();
    ASSERT_TRUE(grip) << "the page has ground to grip";
    for (const testing_support::XClick& c : testing_support::kClicksThatAreNoDrag) {
        SCOPED_TRACE(c.name);
        const QPoint before = window->pos();
        ASSERT_TRUE(XPointerTo(*grip));
        ASSERT_TRUE(XInput(c.input));
        ASSERT_TRUE(XPointerWander(*grip, QPoint(-150, -75)));
        ProcessEventsFor(200ms);
        EXPECT_EQ(window->pos(), before) << "moved to " << window->x() << "," << window->y();
    }
}

TEST_F(WorkbenchUnderThePointer, ADragOnAPageMovesTheWindow) {
    const std::optional<QPoint> grip = ground();
    ASSERT_TRUE(grip);
    const QPoint before = window->pos();
    ASSERT_TRUE(XPointerTo(*grip));
    ASSERT_TRUE(XInput({"mousedown", "1"}));
    ASSERT_TRUE(XPointerWander(*grip, QPoint(-60, -30)));
    ASSERT_TRUE(XInput({"mouseup", "1"}));
    EXPECT_TRUE(Eventually([&] { return window->pos() == before + QPoint(-60, -30); }))
        << "at " << window->x() << "," << window->y() << " from " << before.x() << "," << before.y();
}

}  // namespace
