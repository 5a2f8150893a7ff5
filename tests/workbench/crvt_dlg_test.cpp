#include "workbench/crvt_dlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "lcd/display_ports.h"
#include "lcd/key_queue.h"
#include "lcd/screen_control.h"
#include "lcd/shared_settings.h"
#include "platform/operation_context.h"
#include "platform/sleep.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "link/hid_records.h"
#include "tests/link/box_fixture.h"
#include "tests/link/forwarding_transport.h"
#include "tests/support/gated_prompts.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/qt_printers.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"
#include "tests/support/watchdog.h"
#include "tests/support/workbench_fixture.h"
#include "workbench/device_page_widget.h"
#include "workbench/dialog_units.h"
#include "workbench/nav_button.h"
#include "workbench/nav_buttons.h"
#include "workbench/nav_column.h"
#include "workbench/pages/device_page_classes.h"
#include "workbench/tool_pages/cdialog_battery.h"
#include "workbench/tools/battery_dumps.h"
#include "workbench/widgets/ctra_button.h"

namespace {

using testing_support::Eventually;

DevicePageWidget* DevicePage(const CRVTDlg& window, int n) { return dynamic_cast<DevicePageWidget*>(window.page(n)); }

// Where `w` lies in the window.
QRect PlaceInWindow(const QWidget& window, const QWidget& w) { return QRect(w.mapTo(&window, QPoint(0, 0)), w.size()); }

using WorkbenchTest = testing_support::WorkbenchFixture;

TEST_F(WorkbenchTest, WithoutABoxItIsOfflineAndWithOneOnline) {
    start(sim::BusState::Absent);
    EXPECT_EQ(window->size(), CRVTDlg::kOpeningSize.boundedTo(window->screen()->availableGeometry().size()));
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 0; }));
    EXPECT_EQ(window->statusText(), "Offline");
    EXPECT_EQ(g_pWorkbenchBox, box.get());
    window->OnExitApp();
    window.reset();
    EXPECT_EQ(g_pWorkbenchBox, nullptr);

    start(sim::BusState::Application);
    ASSERT_TRUE(Eventually([&] { return window->statusText().startsWith("Online"); }));
    EXPECT_EQ(window->statusText(), QString::fromStdString("Online" + box->UsbDescription()));
    EXPECT_TRUE(prompts.boxes().empty());
}

// Holds every reply of the box while told to, as a slow device holds an operation; a read
// held while its operation was asked to stop then fails, as the real transport's does.
class HeldTransport final : public box_testing::ForwardingTransport {
public:
    using ForwardingTransport::ForwardingTransport;

    void hold(bool on) {
        std::lock_guard lock(mutex_);
        held_ = on;
        released_.notify_all();
    }
    bool waiting() const { return waiting_.load(); }

    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override {
        {
            std::unique_lock lock(mutex_);
            waiting_ = held_;
            released_.wait(lock, [&] { return !held_; });
            waiting_ = false;
        }
        if (platform::StopRequested()) return usb_result::kTimeout;
        return ForwardingTransport::bulkIn(endpoint, data, length, timeoutMs);
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::atomic<bool> waiting_{false};
};

// Ending the workbench under a page's operation would cut a box update or a flash off midway:
// Exit and the close button wait for it, and the window then ends by itself.
TEST_F(WorkbenchTest, ExitWaitsForAPagesOperationAndThenEnds) {
    usb = std::make_unique<sim::SimBox>(clock, sim::SimBoxConfig{});
    HeldTransport held(*usb);
    box = std::make_unique<KestrinBox>(held, hid);
    window = std::make_unique<CRVTDlg>(*box);
    window->OnInitDialog();
    window->show();
    ASSERT_TRUE(Eventually([&] { return window->statusText().startsWith("Online"); }));
    window->SelectPage(6);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 6; }));
    auto* battery = dynamic_cast<CDialogBattery*>(window->page(6));
    ASSERT_NE(battery, nullptr);

    held.hold(true);
    ASSERT_TRUE(battery->StartOperation(battery_operation::kReadAll));
    ASSERT_TRUE(Eventually([&] { return held.waiting(); }));
    window->OnExitApp();
    window->close();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(window->isVisible()) << "it ended under the operation";
    const std::string waitText = battery->OperationWaitText();
    EXPECT_EQ(window->statusText().toStdString(), waitText.empty() ? CRVTDlg::kExitWaitText : waitText)
        << "the exit does not wait silently";

    held.hold(false);
    EXPECT_TRUE(Eventually([&] { return !window->isVisible(); })) << "it ended once the operation had";
    EXPECT_FALSE(battery->busy());
    const std::vector<std::string> boxes = prompts.boxes();
    ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
    EXPECT_THAT(boxes.front(), ::testing::EndsWith(": stopped.")) << "the stopped read's failure is the stop, said once";
    window.reset();
    box.reset();
}

// The link worker's box must not hold up the exit: the window joins that worker as it ends.
TEST_F(WorkbenchTest, ExitEndsWhileTheLinkWorkerShowsABox) {
    sim::SimHidBox presentHid(clock, sim::SimHidConfig{});
    presentHid.inject({sim::HidFault::NoReply, hid_command::kInfo});
    usb = std::make_unique<sim::SimBox>(clock, sim::SimBoxConfig{.state = sim::BusState::Absent});
    box = std::make_unique<KestrinBox>(*usb, presentHid);
    window = std::make_unique<CRVTDlg>(*box);
    testing_support::GatedPrompts gated(window.get());
    window->OnInitDialog();
    window->show();
    ASSERT_EQ(gated.waitForWorkerBox(), "Get box information failed!");
    gated.open();
    window->OnExitApp();
    window.reset();
    box.reset();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box for the window that has gone is dropped";
}

TEST_F(WorkbenchTest, UnpluggingTheBoxSaysSoAndPluggingItInAgainIsOnline) {
    start(sim::BusState::Application);
    ASSERT_TRUE(Eventually([&] { return window->statusText().startsWith("Online"); }));
    const auto deliver = [&] {
        for (const platform::DeviceEvent& e : usb->takeEvents()) window->OnDeviceChange(e);
    };
    usb->unplug();
    deliver();
    ASSERT_TRUE(Eventually([&] { return window->statusText() == "Device Offline!"; }));
    EXPECT_FALSE(box->IsBulkOpen());
    usb->plugIn();
    deliver();
    ASSERT_TRUE(Eventually([&] { return window->statusText().startsWith("Online"); }));
    EXPECT_TRUE(box->IsBulkOpen());
    // The HID box's own node arriving makes the closed HID link be tried again: none, so offline.
    window->OnDeviceChange({true, hid_usb::kVendorId, hid_usb::kFamilyProduct, true});
    ASSERT_TRUE(Eventually([&] { return window->statusText() == "Offline"; }));
}

TEST_F(WorkbenchTest, TheWindowKeepsTheSmallestSizeOfItsScreen) {
    EXPECT_EQ(WorkbenchMinimumSize(1920).width, 1280);
    EXPECT_EQ(WorkbenchMinimumSize(1920).height, 700);
    EXPECT_EQ(WorkbenchMinimumSize(1919).width, 1080);
    EXPECT_EQ(WorkbenchMinimumSize(1919).height, 600);
    start(sim::BusState::Absent);
    const MinimumSize expected = WorkbenchMinimumSize(window->screen()->geometry().width());
    EXPECT_EQ(window->minimumSize(),
              QSize(expected.width, expected.height).boundedTo(window->screen()->availableGeometry().size()));
}

TEST_F(WorkbenchTest, TheChosenPagesButtonAloneIsCheckedAndOnlyItsPageRuns) {
    start(sim::BusState::Absent);
    // At the design's size every page fits the area; a smaller screen's window scrolls them.
    window->resize(CRVTDlg::kOpeningSize);
    ASSERT_TRUE(Eventually([&] { return window->size() == CRVTDlg::kOpeningSize; })) << window->width();
    for (int n : {8, 7, 9, 1}) {
        window->SelectPage(n);
        ASSERT_TRUE(Eventually([&] { return window->currentPage() == n; })) << n;
        for (std::size_t row = 0; row < kExitButtonRow; ++row)
            EXPECT_EQ(window->navButton(row)->isChecked(), static_cast<int>(row) == n) << n << " " << row;
        for (int other = 0; other < CRVTDlg::kPageCount; ++other) {
            if (window->page(other) == nullptr) continue;
            EXPECT_EQ(window->page(other)->isVisible(), other == n) << n << " " << other;
            if (DevicePageWidget* page = DevicePage(*window, other); page != nullptr) {
                EXPECT_EQ(page->programRunning(), other == n) << n << " " << other;
            }
        }
        EXPECT_EQ(PlaceInWindow(*window, *window->page(n)), window->pageRect()) << n;
    }
}

// A page chosen while the last one's thread was being stopped shows once the stop is over.
TEST_F(WorkbenchTest, ChoicesMadeInQuickSuccessionEndOnTheLast) {
    start(sim::BusState::Absent);
    for (int round = 0; round < 20; ++round) {
        window->SelectPage(7 + round % 3);
        window->SelectPage(1);
    }
    window->SelectPage(8);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 8 && DevicePage(*window, 8)->programRunning(); }));
    EXPECT_FALSE(DevicePage(*window, 7)->programRunning());
    EXPECT_FALSE(DevicePage(*window, 1)->programRunning());
}

TEST_F(WorkbenchTest, ResizingMovesThePageWithoutRestartingItsProgram) {
    start(sim::BusState::Absent);
    g_SetVoltage = 0;  // an earlier page's defaults are not this one's
    window->SelectPage(7);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 7; }));
    ASSERT_TRUE(Eventually([&] { return g_SetVoltage == 5000; })) << "the defaults written";
    g_SetVoltage = 1234;
    for (int step = 0; step < 5; ++step) {
        window->resize(1328 + 20 * step, 724 + 10 * step);
        QApplication::processEvents();
    }
    EXPECT_EQ(PlaceInWindow(*window, *window->page(7)), window->pageRect());
    EXPECT_EQ(window->pageRect(), QRect(QPoint(200, 32), QPoint(window->width() - 3, window->height() - 3)));
    EXPECT_EQ(g_SetVoltage, 1234) << "no resize step wrote the defaults again";
    EXPECT_TRUE(DevicePage(*window, 7)->programRunning());
}

// Sleeps as the real sleeper does, and notes a sleep on the window's thread.
class WindowThreadSleeps final : public platform::Sleeper {
public:
    WindowThreadSleeps() { platform::setSleeper(this); }
    ~WindowThreadSleeps() override { platform::setSleeper(nullptr); }
    void sleepMs(std::uint32_t ms) override {
        if (QThread::currentThread() == QApplication::instance()->thread()) onWindowThread = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    std::atomic<bool> onWindowThread{false};
};

// The pages' threads sleep through `sleeps` until TearDown has ended the window: it outlives that.
class WorkbenchSleepsTest : public WorkbenchTest {
protected:
    WindowThreadSleeps sleeps;
};

// The hot-air station and the cable share one switch: choosing either raises the other's
// stop flag, so the other's program pauses on it until its hide ends it. The half second the
// other gets to pause passes on the shown page's thread, never on the window's.
TEST_F(WorkbenchSleepsTest, TheHotAirAndCablePagesSwappedRaiseTheOthersStopFlag) {
    start(sim::BusState::Absent);
    const struct {
        int shown;
        const LCD_PORT& own;
        const LCD_PORT& other;
    } steps[] = {{4, g_LcdPortHotAir617, g_LcdPortKalderCable},
                 {2, g_LcdPortKalderCable, g_LcdPortHotAir617},
                 {4, g_LcdPortHotAir617, g_LcdPortKalderCable}};
    for (const auto& step : steps) {
        window->SelectPage(step.shown);
        // Until its program has presented: one still starting would clear its flag after the
        // next switch raised it. Each page is shown here for the first time but the last.
        ASSERT_TRUE(Eventually([&] {
            const DevicePageWidget* page = DevicePage(*window, step.shown);
            return window->currentPage() == step.shown && page->programRunning() && step.own.stopFlag == 0 &&
                   !page->panel().frame().isNull();
        })) << step.shown;
        EXPECT_EQ(step.other.stopFlag, 1) << step.shown;
        const int other = step.shown == 4 ? 2 : 4;
        if (DevicePageWidget* page = DevicePage(*window, other); page != nullptr) {
            EXPECT_FALSE(page->programRunning()) << other;
        }
    }
    window->OnExitApp();
    window.reset();
    EXPECT_FALSE(sleeps.onWindowThread) << "the window waited for the switch";
}

TEST_F(WorkbenchTest, ExitWithAPageRunningSavesItsPanelAndOnTheWelcomePageNothing) {
    testing_support::TempDir dir;
    testing_support::ScopedCurrentDir here(dir.path());
    start(sim::BusState::Absent);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 0; }));
    window->OnExitApp();
    EXPECT_FALSE(std::filesystem::exists("ScreenShoot.bmp"));
    window.reset();

    start(sim::BusState::Absent);
    window->SelectPage(9);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 9; }));
    window->navButton(kExitButtonRow)->click();
    EXPECT_FALSE(DevicePage(*window, 9)->programRunning());
    ASSERT_TRUE(std::filesystem::exists("ScreenShoot.bmp"));
    EXPECT_EQ(std::filesystem::file_size("ScreenShoot.bmp"), 54u + 480u * 320u * 4u);
    EXPECT_EQ(g_bSnapshotOnExit, 0);
}

// Moves the focus with Tab, as a user does, until `target` has it; false when it never does.
bool TabTo(const QWidget& window, const QWidget* target) {
    for (int step = 0; step < 200 && window.focusWidget() != target; ++step) {
        QWidget* focused = window.focusWidget() != nullptr ? window.focusWidget() : const_cast<QWidget*>(&window);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focused, &tab);
        QApplication::processEvents();
    }
    return window.focusWidget() == target;
}

void PressKey(const QWidget& window, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QApplication::sendEvent(window.focusWidget(), &press);
}

// Enter presses the button Tab reached: a navigation button shows its page and leaves the
// window open; Exit alone ends it.
TEST_F(WorkbenchTest, EnterPressesTheButtonTabReached) {
    start(sim::BusState::Absent);
    window->SelectPage(8);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 8; }));
    for (int row = 0; row < CRVTDlg::kPageCount; ++row) {
        ASSERT_TRUE(TabTo(*window, window->navButton(static_cast<std::size_t>(row)))) << row;
        PressKey(*window, row % 2 == 0 ? Qt::Key_Return : Qt::Key_Enter);
        ASSERT_TRUE(Eventually([&] { return window->currentPage() == row; })) << row;
        EXPECT_TRUE(window->isVisible()) << row;
    }
    ASSERT_TRUE(TabTo(*window, window->navButton(kExitButtonRow)));
    PressKey(*window, Qt::Key_Return);
    EXPECT_TRUE(Eventually([&] { return !window->isVisible(); }));
}

// Exit is 62 px tall but stands a button's 24 dialog units above the window's bottom: the rest
// of it lies below the window.
constexpr int kExitBelowTheWindow = 62 - DialogYToPixels(24);

// At its smallest the column's buttons stand apart, and every key of every page can be
// scrolled into the page area.
TEST_F(WorkbenchTest, AtTheSmallestSizeNothingOverlapsAndEveryKeyCanBeReached) {
    start(sim::BusState::Absent);
    window->resize(window->minimumSize());
    // A window manager applies the size when it gets to it.
    ASSERT_TRUE(Eventually([&] { return window->size() == window->minimumSize(); })) << window->width();
    for (std::size_t a = 0; a <= kExitButtonRow; ++a) {
        const QRect shown = PlaceInWindow(*window, *window->navButton(a)) & window->rect();
        EXPECT_EQ(shown.height(), window->navButton(a)->height() - (a == kExitButtonRow ? kExitBelowTheWindow : 0)) << a;
        for (std::size_t b = a + 1; b <= kExitButtonRow; ++b)
            EXPECT_FALSE(shown.intersects(PlaceInWindow(*window, *window->navButton(b)))) << a << " " << b;
    }
    for (int n = 1; n < CRVTDlg::kPageCount; ++n) {
        window->SelectPage(n);
        ASSERT_TRUE(Eventually([&] { return window->currentPage() == n; })) << n;
        const DevicePageWidget* page = DevicePage(*window, n);
        if (page == nullptr) continue;
        // The scroll bars take their ranges once the page area's layout has settled, a scroll
        // bar's own room included.
        const QScrollArea& scroll = *window->pageArea();
        ASSERT_TRUE(Eventually([&] {
            const QWidget& host = *scroll.widget();
            return scroll.horizontalScrollBar()->maximum() + scroll.viewport()->width() >= host.width() &&
                   scroll.verticalScrollBar()->maximum() + scroll.viewport()->height() >= host.height();
        })) << n;
        const QWidget* viewport = scroll.viewport();
        const QRect area = PlaceInWindow(*window, *viewport);
        EXPECT_TRUE(window->pageRect().contains(area)) << n;
        for (const PageKey& key : page->row().keys) {
            CTraButton* button = page->key(key.controlId);
            window->pageArea()->ensureWidgetVisible(button, 0, 0);
            QApplication::processEvents();
            EXPECT_TRUE(area.contains(PlaceInWindow(*window, *button)))
                << page->row().name << " " << key.controlId << ": " << ::testing::PrintToString(PlaceInWindow(*window, *button))
                << " outside " << ::testing::PrintToString(area) << ", page " << ::testing::PrintToString(page->geometry());
        }
    }
}

// The page buttons scroll in a column of their own; behind them the window's column colour
// shows, as it does behind the header, so their white captions stay readable.
TEST_F(WorkbenchTest, TheColumnShowsTheWindowsColourBehindItsButtons) {
    start(sim::BusState::Absent);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 0; }));
    // Between the fifth button and the separator below it.
    const QPoint gap(3, 298);
    ASSERT_EQ(window->childAt(gap), window->navColumn()->widget());
    EXPECT_EQ(window->grab().toImage().pixelColor(gap), QColor(0x00, 0x94, 0xB0));
}

// Runs an xdotool command line while the window's events go on.
bool XdoTool(const std::string& arguments) {
    std::atomic<int> status{-1};
    std::atomic<bool> done{false};
    std::thread tool([&] {
        status = std::system(("xdotool " + arguments).c_str());
        done = true;
    });
    while (!done) QApplication::processEvents(QEventLoop::AllEvents, 10);
    tool.join();
    return status == 0;
}

bool OnAnXDisplay() { return QGuiApplication::platformName() == "xcb" && std::getenv("DISPLAY") != nullptr; }

// A running window manager announces itself on the root window.
bool UnderAWindowManager() {
    return OnAnXDisplay() && std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") == 0;
}

// The sizing border works along the whole edge, over the buttons that reach into it too: a
// drag there resizes the window and presses no button.
TEST_F(WorkbenchTest, TheLeftEdgeResizesOverAButton) {
    if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: it resizes the window";
    start(sim::BusState::Absent);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 0 && window->isActiveWindow(); }));
    // Room to narrow: the window fills the width of the test's small screen.
    window->setMinimumWidth(window->width() - 200);
    const int before = window->width();
    // QuivasGun lies at y 96..143 of the column.
    const QPoint edge = window->mapToGlobal(QPoint(1, 120));
    ASSERT_EQ(window->childAt(1, 120), window->navButton(1));
    const std::string x = std::to_string(edge.x());
    const std::string y = std::to_string(edge.y());
    // Narrower, to stay on the test's small screen.
    ASSERT_TRUE(XdoTool("mousemove " + x + " " + y + " sleep 0.3 mousedown 1 sleep 0.3 mousemove " +
                        std::to_string(edge.x() + 120) + " " + y + " sleep 0.3 mouseup 1"));
    EXPECT_TRUE(Eventually([&] { return window->width() <= before - 100; })) << window->width();
    QApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(window->currentPage(), 0) << "the button under the edge was pressed";
}

// Shift+F10 and the Menu key, as the X server sends them, open the menu a right click on the
// top strip opens: at the focused control, under the top strip when no control has the focus.
TEST_F(WorkbenchTest, ShiftF10AndTheMenuKeyOpenTheContextMenu) {
    if (!UnderAWindowManager()) GTEST_SKIP() << "needs a window manager: it gives the window the keyboard";
    start(sim::BusState::Absent);
    // A window manager may pass over a request made before the window was mapped.
    ASSERT_TRUE(Eventually([&] {
        if (!window->isActiveWindow()) window->activateWindow();
        return window->currentPage() == 0 && window->isActiveWindow();
    }));
    QWidget* drell = window->navButton(3);
    struct Focus {
        const char* name;
        QWidget* control;
        QPoint menuAt;
    };
    const Focus focuses[] = {
        {"a page button", drell, drell->mapToGlobal(drell->rect().center())},
        {"no control", window.get(), window->mapToGlobal(QPoint(0, window->pageRect().top()))},
    };
    for (const char* key : {"shift+F10", "Menu"}) {
        for (const Focus& focus : focuses) {
            SCOPED_TRACE(std::string(key) + " with " + focus.name + " focused");
            focus.control->setFocus();
            ASSERT_TRUE(Eventually([&] { return QApplication::focusWidget() == focus.control; }));
            ASSERT_TRUE(XdoTool(std::string("key ") + key));
            QMenu* menu = nullptr;
            ASSERT_TRUE(Eventually([&] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr && menu->isVisible();
            }));
            const QList<QAction*> actions = menu->actions();
            EXPECT_TRUE(std::any_of(actions.begin(), actions.end(),
                                    [](const QAction* a) { return a->text() == "&About RVT..."; }))
                << "not the workbench's menu";
            EXPECT_EQ(menu->pos(), focus.menuAt) << "at " << menu->x() << "," << menu->y() << ", not "
                                                 << focus.menuAt.x() << "," << focus.menuAt.y();
            ASSERT_TRUE(XdoTool("key Escape"));
            ASSERT_TRUE(Eventually([&] { return QApplication::activePopupWidget() == nullptr; }));
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(window->currentPage(), 0);
        }
    }
}

// The border's cursor goes with the window, and the events of the window's end leave a cursor
// another part of the program set alone.
TEST_F(WorkbenchTest, TheWindowsEndLeavesAnotherOverrideCursorAlone) {
    start(sim::BusState::Absent);
    window->SelectPage(7);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 7; }));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QPointF border(1, 300);
    QMouseEvent move(QEvent::MouseMove, border, window->mapToGlobal(border), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &move);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeHorCursor);
    // The pointer leaves the window while its pages go.
    QObject::connect(window->page(7), &QObject::destroyed, [shown = window.get()] {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(shown, &leave);
    });
    window->OnExitApp();
    window.reset();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "the other cursor was popped";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor) << "the other cursor was changed";
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

// A window that another client destroys ends as on Alt+F4: the workbench ends, so does the
// program that runs it.
TEST_F(WorkbenchTest, AWindowDestroyedFromOutsideEnds) {
    if (!OnAnXDisplay()) GTEST_SKIP() << "needs an X display";
    start(sim::BusState::Absent);
    window->SelectPage(7);
    ASSERT_TRUE(Eventually([&] { return window->currentPage() == 7 && DevicePage(*window, 7)->programRunning(); }));
    ASSERT_TRUE(XdoTool("windowclose " + std::to_string(window->winId())));
    EXPECT_TRUE(Eventually([&] { return !window->isVisible(); }));
    EXPECT_FALSE(DevicePage(*window, 7)->programRunning());
}

TEST_F(WorkbenchTest, AChineseUserReadsChineseCaptionsAndStatus) {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    start(sim::BusState::Absent);
    EXPECT_EQ(g_WorkbenchLanguage, 4);
    EXPECT_EQ(window->navButton(1)->text(), QString::fromUtf8("四通道焊台"));
    EXPECT_EQ(window->navButton(kExitButtonRow)->text(), QString::fromUtf8("退出应用"));
    EXPECT_EQ(window->statusText(), QString::fromUtf8("设备离线"));
}

// The page's own keys, with no program running to take them from the queue.
class PageKeysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    void SetUp() override { ClearKeyQueue(); }
    void TearDown() override { ClearKeyQueue(); }

    static void Mouse(QWidget* target, QEvent::Type type) {
        const QPointF inside(target->width() / 2.0, target->height() / 2.0);
        QMouseEvent event(type, inside, target->mapToGlobal(inside), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    static std::vector<int> Queued() {
        std::vector<int> keys;
        for (std::uint8_t k = PopKey(); k != 0; k = PopKey()) keys.push_back(k);
        return keys;
    }
    // Held over the key until the page's timer has pushed `holdCodes` codes, held on for
    // `heldOn` more, then released over it: all the page pushed, the hold codes and the click.
    static std::vector<int> HoldUntil(QWidget* key, std::size_t holdCodes,
                                      std::chrono::milliseconds heldOn = std::chrono::milliseconds(0)) {
        std::vector<int> pushed;
        const auto take = [&] {
            for (int k : Queued()) pushed.push_back(k);
        };
        Mouse(key, QEvent::MouseButtonPress);
        Eventually([&] {
            take();
            return pushed.size() >= holdCodes;
        });
        const auto end = std::chrono::steady_clock::now() + heldOn;
        while (std::chrono::steady_clock::now() < end) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            take();
        }
        Mouse(key, QEvent::MouseButtonRelease);
        take();
        return pushed;
    }
};

TEST_F(PageKeysTest, AClickPushesOnReleaseAndAHoldItsHoldCodesAndThenTheClick) {
    CDialogBQN5214 bqn(nullptr);
    CTraButton* f2 = bqn.key(2011);
    ASSERT_NE(f2, nullptr);
    Mouse(f2, QEvent::MouseButtonPress);
    EXPECT_TRUE(Queued().empty()) << "nothing before the release";
    Mouse(f2, QEvent::MouseButtonRelease);
    EXPECT_EQ(Queued(), std::vector<int>{3});

    EXPECT_EQ(HoldUntil(f2, 2), (std::vector<int>{4, 4, 3}));
    EXPECT_EQ(HoldUntil(bqn.key(2020), 3), (std::vector<int>{21, 21, 21, 21}))
        << "the knob turned right once a period and once more on the release";

    CDialogDrell drell(nullptr);
    // Held on past two more of its 1000 ms periods: a page that holds once pushes no more.
    EXPECT_EQ(HoldUntil(drell.key(1167), 1, std::chrono::milliseconds(2100)), (std::vector<int>{2, 1}));
    EXPECT_EQ(HoldUntil(drell.key(1188), 1), (std::vector<int>{24, 23}));
}

TEST_F(PageKeysTest, APressOffTheKeysStartsNoRepeat) {
    CDialogOssel page(nullptr);
    Mouse(&page, QEvent::MouseButtonPress);
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 50);
    Mouse(&page, QEvent::MouseButtonRelease);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(PageKeysTest, TheCablesFun1ShowsItsMessageAndNoKeyPushesACode) {
    testing_support::RecordingPrompts prompts;
    CDialogKalderCable page(nullptr);
    for (int id : {1055, 1056, 1057}) {
        ASSERT_NE(page.key(id), nullptr) << id;
        page.key(id)->click();
    }
    EXPECT_TRUE(Queued().empty());
    ASSERT_EQ(prompts.boxes().size(), 1u);
    EXPECT_EQ(prompts.boxes()[0], "Simple Click F1!");
}

// The LED of the chosen channel alone is lit, read once F4's choice had time to land.
TEST_F(PageKeysTest, TheBrannLedsShowTheChannelAfterF4) {
    g_ScreenIndex = 1;
    g_BrannChannel = 2;
    CDialogBrann page(nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page.ledOn(i), i == 2) << i;
    page.key(1121)->click();
    EXPECT_EQ(Queued(), std::vector<int>{7});
    g_BrannChannel = 3;  // as the program does on F4
    ASSERT_TRUE(Eventually([&] { return page.ledOn(3); }));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(page.ledOn(i)) << i;
    g_ScreenIndex = 0;
    g_BrannChannel = 0;
}

TEST_F(PageKeysTest, SpaceOrEnterOnAFocusedKeyClicksIt) {
    CDialogLCD6240 page(nullptr);
    CTraButton* knobPush = page.key(1165);
    ASSERT_NE(knobPush, nullptr);
    knobPush->click();
    EXPECT_EQ(Queued(), std::vector<int>{23});
    knobPush->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(knobPush, &press);
        EXPECT_EQ(Queued(), std::vector<int>{23}) << key;
    }
}

}  // namespace
