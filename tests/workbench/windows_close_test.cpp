// Each workbench window with a worker is closed while its operation's end is on its way to the
// window's thread, with the real Qt prompts in place: the window joins its worker as it goes,
// so a worker that waited for the window's thread would hang the close (and the watchdog ends
// the run), and an end queued for the window that has gone must be dropped with it.
#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <functional>
#include <memory>

#include "sim/sim_coprocessor.h"
#include "tests/support/gated_prompts.h"
#include "tests/support/qt_application.h"
#include "tests/support/watchdog.h"
#include "tests/workbench/tools/tool_bench.h"
#include "tests/workbench/tools/unpumped_wait.h"
#include "workbench/crvt_dlg.h"
#include "workbench/tool_pages/cdialog_battery.h"
#include "workbench/tool_pages/cdialog_welcome.h"

namespace {

using tool_testing::ToolBench;

class WindowClose : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    WindowClose() { g_pWorkbenchBox = bench.box.get(); }
    ~WindowClose() override {
        g_pWorkbenchBox = nullptr;
        testing_support::CloseShownBoxes();
    }

    // Starts the window's failing operation, lets its worker end and closes the window before
    // the end that worker queued is shown.
    template <typename Window>
    void closeWhileTheEndIsOnItsWay(std::unique_ptr<Window> window, const std::function<bool(Window&)>& start) {
        testing_support::Watchdog watchdog("closing a window under its operation's end", std::chrono::seconds(30));
        testing_support::GatedPrompts prompts(window.get());
        ASSERT_TRUE(start(*window));
        EXPECT_TRUE(tool_testing::EventuallyUnpumped([&] { return !window->busy() && window->OperationRunning(); }))
            << "the operation queued no end";
        EXPECT_FALSE(prompts.reached()) << "the worker shows no box";
        window.reset();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box for the window that has gone is dropped";
    }

    ToolBench bench;
};

TEST_F(WindowClose, TheWelcomePageDuringAFailingFlash) {
    bench.ch103.inject({sim::CoprocessorFault::NoReply, 0});
    closeWhileTheEndIsOnItsWay<CDialogWelcome>(std::make_unique<CDialogWelcome>(nullptr), [](CDialogWelcome& page) {
        page.OnFlashCh103();
        return page.OperationRunning();
    });
}

// The write is checked on the window's thread and sent on the exchange thread, which finds
// the link gone and queues the word that says so.
TEST_F(WindowClose, TheBatteryPageDuringAFailingTx) {
    bench.box->OpenBulkLink(false);
    closeWhileTheEndIsOnItsWay<CDialogBattery>(std::make_unique<CDialogBattery>(nullptr), [](CDialogBattery& page) {
        page.txData()->setPlainText("20 01");
        page.OnTx();
        return page.OperationRunning();
    });
}

}  // namespace
