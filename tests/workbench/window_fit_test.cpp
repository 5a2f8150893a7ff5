#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <cstdlib>

#include "platform/qt/display_metrics.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/qt_printers.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/nav_button.h"
#include "workbench/nav_buttons.h"
#include "workbench/window_fit.h"

namespace {

using testing_support::Eventually;
using ::testing::PrintToString;

QSize DesignMinimum(int screenWidth) {
    const MinimumSize minimum = WorkbenchMinimumSize(screenWidth);
    return {minimum.width, minimum.height};
}

// Screens as users have them, in logical pixels: the size divided by the scale, less the
// desktop's panels.
struct Screen {
    const char* name;
    QRect geometry;
    QRect available;
};

const Screen kScreens[] = {
    {"1024 x 768", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
    {"1024 x 768 under a top panel", {0, 0, 1024, 768}, {0, 28, 1024, 740}},
    {"1366 x 768 over a task bar", {0, 0, 1366, 768}, {0, 0, 1366, 728}},
    {"1920 x 1080 at 1.5", {0, 0, 1280, 720}, {0, 0, 1280, 720}},
    {"1920 x 1080 at 1.5 over a task bar", {0, 0, 1280, 720}, {0, 0, 1280, 688}},
    {"2560 x 1440 at 2", {0, 0, 1280, 720}, {0, 32, 1280, 688}},
    {"1920 x 1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
    {"2560 x 1440", {0, 0, 2560, 1440}, {0, 0, 2560, 1400}},
    {"2560 x 1440 left of the primary screen", {-2560, 0, 2560, 1440}, {-2560, 0, 2560, 1440}},
    {"1280 x 1024 below a 1920 wide one", {0, 1080, 1280, 1024}, {0, 1080, 1280, 1024}},
    {"1024 x 768 at 2", {0, 0, 512, 384}, {0, 0, 512, 384}},
    {"1024 x 768 at 1.5", {0, 0, 683, 512}, {0, 0, 683, 512}},
};

// The window opens whole inside the area, as large as the design where there is room, and its
// smallest size fits the area too.
TEST(WindowFit, TheWorkbenchOpensInsideEveryScreensAvailableArea) {
    for (const Screen& screen : kScreens) {
        const QSize design = DesignMinimum(screen.geometry.width());
        const WindowFit fit = FitInArea(CRVTDlg::kOpeningSize, design, screen.available);
        EXPECT_TRUE(screen.available.contains(fit.geometry)) << screen.name << ": " << PrintToString(fit.geometry);
        EXPECT_EQ(fit.geometry.size(), CRVTDlg::kOpeningSize.boundedTo(screen.available.size())) << screen.name;
        EXPECT_EQ(fit.minimum, design.boundedTo(screen.available.size())) << screen.name;
        EXPECT_EQ(fit.minimum.boundedTo(fit.geometry.size()), fit.minimum) << screen.name;
        // Centred: neither side is left with more room than the other, but for an odd pixel.
        const QRect& a = screen.available;
        const QRect& g = fit.geometry;
        EXPECT_LE(std::abs((g.left() - a.left()) - (a.right() - g.right())), 1) << screen.name;
        EXPECT_LE(std::abs((g.top() - a.top()) - (a.bottom() - g.bottom())), 1) << screen.name;
    }
}

// Device pixels as the toolkit rounds them (half away from zero).
int ToDevice(int logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

// The toolkit reports a screen of N device pixels as N / scale logical ones, rounded, and
// rounds a window's logical size and place back: the window that fills the logical area may
// reach a device pixel past the screen (1366 at 1.5 is 911 logical, 911 is 1367 again). The
// window kept to the rounding-safe area stays on the screen and loses at most two pixels a side.
TEST(WindowFit, AtEveryScaleTheWindowsDevicePixelsStayOnTheScreen) {
    const QSize screens[] = {{1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}, {1025, 769}, {1023, 767}};
    const double scales[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
    for (const QSize& device : screens) {
        for (const double scale : scales) {
            const QSize logical(static_cast<int>(std::lround(device.width() / scale)),
                                static_cast<int>(std::lround(device.height() / scale)));
            const QRect area = RoundingSafeArea(QRect(QPoint(0, 0), logical), scale);
            const WindowFit fit = FitInArea(CRVTDlg::kOpeningSize, DesignMinimum(device.width()), area);
            const QRect& g = fit.geometry;
            const QRect placed(ToDevice(g.x(), scale), ToDevice(g.y(), scale), ToDevice(g.width(), scale),
                               ToDevice(g.height(), scale));
            const std::string name = PrintToString(device) + " at " + std::to_string(scale);
            EXPECT_TRUE(QRect(QPoint(0, 0), device).contains(placed)) << name << ": " << PrintToString(placed);
            EXPECT_GE(g.width(), CRVTDlg::kOpeningSize.boundedTo(logical).width() - 4) << name;
            EXPECT_GE(g.height(), CRVTDlg::kOpeningSize.boundedTo(logical).height() - 4) << name;
        }
    }
    EXPECT_EQ(RoundingSafeArea(QRect(0, 28, 1024, 740), 1), QRect(0, 28, 1024, 740)) << "nothing is rounded at 1";
}

using WindowPlaceTest = testing_support::WorkbenchFixture;

// The real window on the test's screen (under a window manager when there is one): the whole of
// it, its minimise and close buttons too, lies in the available area.
TEST_F(WindowPlaceTest, TheWindowAndItsTitleButtonsOpenInsideTheScreen) {
    start(sim::BusState::Absent);
    ASSERT_TRUE(Eventually([&] { return window->windowHandle() != nullptr && window->windowHandle()->isExposed(); }));
    QApplication::processEvents(QEventLoop::AllEvents, 100);
    const QScreen* screen = window->screen();
    ASSERT_NE(screen, nullptr);
    const QRect area = RoundingSafeAvailableArea(*screen);
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << PrintToString(window->frameGeometry()) << " in " << PrintToString(area);
    EXPECT_EQ(window->size(), CRVTDlg::kOpeningSize.boundedTo(area.size()));
    EXPECT_EQ(window->minimumSize(), DesignMinimum(screen->geometry().width()).boundedTo(area.size()));
    int titleButtons = 0;
    for (const auto* button : window->findChildren<NavButton*>()) {
        // The column's buttons and Exit lie below the title line.
        if (button->parentWidget() != window.get() || button->y() != 0) continue;
        ++titleButtons;
        const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(area.contains(place)) << PrintToString(place) << " in " << PrintToString(area);
    }
    EXPECT_EQ(titleButtons, 2) << "minimise and close";
}

}  // namespace
