#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/qt_printers.h"
#include "tests/support/workbench_fixture.h"
#include "tests/support/x_input.h"
#include "workbench/nav_button.h"
#include "workbench/nav_buttons.h"
#include "workbench/nav_column.h"

// The workbench on the screens users have, each at the scales desktops offer: one case a
// child process, on an X display of that size under openbox, with QT_SCALE_FACTOR set.
namespace {

using namespace std::chrono_literals;
using testing_support::Eventually;
using testing_support::ProcessEventsFor;
using testing_support::XInput;
using ::testing::PrintToString;

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize kScreenSizes[] = {{1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}};
constexpr const char* kScales[] = {"1", "1.25", "1.5", "2"};

// Set in a case's child: the checks run there, on the display it was given.
constexpr const char* kCaseVariable = "RVT_SCREEN_FIT_CASE";
constexpr int kCasesAtOnce = 4;

bool InACase() { return std::getenv(kCaseVariable) != nullptr; }

// Starts a child process for each case, a few at a time, and reports the output of each that failed.
TEST(WorkbenchOnEveryScreen, FitsItsScreenAndEveryPageButtonOpensItsPage) {
    if (InACase()) GTEST_SKIP() << "this is a case's child";
    testing_support::EnsureApplication();
    const QString self = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
    struct Case {
        std::string name;
        QString screen;
        QString scale;
    };
    std::vector<Case> cases;
    for (const ScreenSize& size : kScreenSizes) {
        for (const char* scale : kScales) {
            const QString screen = QStringLiteral("%1x%2").arg(size.width).arg(size.height);
            cases.push_back({screen.toStdString() + " at " + scale, screen, QString::fromLatin1(scale)});
        }
    }
    struct Running {
        std::string name;
        std::unique_ptr<QProcess> process;
    };
    std::vector<Running> running;
    auto finish = [&](Running& r) {
        if (!r.process->waitForFinished(240000)) {
            // The display script ends its X server and window manager on a terminate, not on a kill.
            r.process->terminate();
            r.process->waitForFinished(10000);
            FAIL() << r.name << " did not end";
        }
        const QByteArray output = r.process->readAll();
        EXPECT_TRUE(r.process->exitStatus() == QProcess::NormalExit && r.process->exitCode() == 0)
            << r.name << ":\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << r.name << " ran no case:\n" << output.toStdString();
    };
    for (const Case& c : cases) {
        if (running.size() == kCasesAtOnce) {
            finish(running.front());
            running.erase(running.begin());
        }
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kCaseVariable), QString::fromStdString(c.name));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), c.scale);
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(RVT_RUN_ON_X_DISPLAY),
                       {QStringLiteral("--window-manager"), QStringLiteral("--screen"), c.screen, self,
                        QStringLiteral("--gtest_filter=ScreenFitCase.*")});
        running.push_back({c.name, std::move(process)});
    }
    for (Running& r : running) finish(r);
}

// What an X tool printed, empty when it failed.
QString XToolOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window as the X server has it, in device pixels.
QRect XWindowGeometry(WId window) {
    const QString info = XToolOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    auto field = [&](const char* name) {
        return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name))).match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

// The work area the window manager announces, in device pixels: the screen less its panels.
QRect XWorkArea() {
    const QString area = XToolOutput(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(area);
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
}

class ScreenFitCase : public testing_support::WorkbenchFixture {
protected:
    void SetUp() override {
        if (!InACase()) GTEST_SKIP() << "one case of the table, run by its own child on a screen of its own";
        name = std::getenv(kCaseVariable);
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        start(sim::BusState::Absent);
        // A window manager may pass over a request made before the window was mapped.
        ASSERT_TRUE(Eventually([&] {
            if (!window->isActiveWindow()) window->activateWindow();
            return window->isActiveWindow() && window->currentPage() == 0;
        }));
        scale = window->devicePixelRatio();
    }

    // A point of the window on the X screen, in device pixels.
    QPoint OnTheXScreen(const QPoint& inWindow) const {
        const QPoint global = window->mapToGlobal(inWindow);
        return {static_cast<int>(std::lround(global.x() * scale)), static_cast<int>(std::lround(global.y() * scale))};
    }

    // Where a control can be seen and clicked, in the window's coordinates.
    QRect Shown(const QWidget& control) const {
        QRect shown(control.mapTo(window.get(), QPoint(0, 0)), control.size());
        for (const QWidget* clip = control.parentWidget(); clip != window.get(); clip = clip->parentWidget())
            shown &= QRect(clip->mapTo(window.get(), QPoint(0, 0)), clip->size());
        return shown & window->rect();
    }

    void ExpectInsideTheScreen() {
        const QRect area = XWorkArea();
        ASSERT_FALSE(area.isEmpty()) << "the window manager announces no work area";
        const QRect placed = XWindowGeometry(window->winId());
        EXPECT_TRUE(area.contains(placed)) << PrintToString(placed) << " in " << PrintToString(area);
        EXPECT_FALSE(Shown(*window->navButton(kExitButtonRow)).isEmpty()) << "Exit lies past the window";
        for (const NavButton* title : window->findChildren<NavButton*>()) {
            if (title->parentWidget() != window.get() || title == window->navButton(kExitButtonRow)) continue;
            EXPECT_EQ(Shown(*title), title->geometry()) << "a title button lies past the window";
        }
    }

    // The controls the window shows side by side: none lies over another.
    void ExpectNoControlOverAnother() {
        std::vector<std::pair<std::string, QRect>> controls;
        for (std::size_t row = 0; row <= kExitButtonRow; ++row)
            controls.push_back({window->navButton(row)->text().toStdString(), Shown(*window->navButton(row))});
        for (const NavButton* title : window->findChildren<NavButton*>()) {
            if (title->parentWidget() == window.get() && title != window->navButton(kExitButtonRow))
                controls.push_back({"title button", Shown(*title)});
        }
        controls.push_back({"page area", Shown(*window->pageArea())});
        for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->inherits("QLabel")) controls.push_back({"status line", Shown(*child)});
        }
        for (std::size_t a = 0; a < controls.size(); ++a) {
            for (std::size_t b = a + 1; b < controls.size(); ++b) {
                EXPECT_FALSE(controls[a].second.intersects(controls[b].second))
                    << controls[a].first << " " << PrintToString(controls[a].second) << " and " << controls[b].first
                    << " " << PrintToString(controls[b].second);
            }
        }
    }

    // By the X server's own wheel and pointer: each page button scrolled into the column's
    // view and clicked at its middle, where its caption is.
    void ExpectEveryPageButtonOpensItsPage() {
        const QWidget& view = *window->navColumn()->viewport();
        const QPoint overColumn = OnTheXScreen(Shown(view).center());
        for (int row = 0; row < CRVTDlg::kPageCount; ++row) {
            const NavButton& button = *window->navButton(static_cast<std::size_t>(row));
            for (int notch = 0; notch < 20 && Shown(button).height() < button.height(); ++notch) {
                const bool below = button.mapTo(&view, QPoint(0, 0)).y() > 0;
                ASSERT_TRUE(XInput({"mousemove", QString::number(overColumn.x()), QString::number(overColumn.y()),
                                    "click", below ? "5" : "4"}));
                ProcessEventsFor(50ms);
            }
            ASSERT_EQ(Shown(button).height(), button.height()) << row << " cannot be scrolled into view";
            const QPoint at = OnTheXScreen(Shown(button).center());
            ASSERT_TRUE(XInput({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}));
            EXPECT_TRUE(Eventually([&] { return window->currentPage() == row; }))
                << button.text().toStdString() << " shows page " << window->currentPage();
            ASSERT_TRUE(window->isVisible()) << "a click on " << button.text().toStdString() << " ended the workbench";
        }
    }

    void ExpectFitsAtThisSize() {
        ExpectInsideTheScreen();
        ExpectNoControlOverAnother();
        ExpectEveryPageButtonOpensItsPage();
    }

    std::string name;
    double scale = 1;
};

TEST_F(ScreenFitCase, AtTheOpeningAndTheSmallestSize) {
    {
        SCOPED_TRACE(name + ", as it opens");
        ExpectFitsAtThisSize();
    }
    window->resize(window->minimumSize());
    ASSERT_TRUE(Eventually([&] { return window->size() == window->minimumSize(); })) << window->width();
    ProcessEventsFor(100ms);
    SCOPED_TRACE(name + ", at its smallest");
    ExpectFitsAtThisSize();
}

}  // namespace
