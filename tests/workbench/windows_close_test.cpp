// Each workbench window with a worker is closed while that worker is about to show a message
// box, with the real Qt prompts in place: the window joins its worker as it goes, so a worker
// that waited for the window's thread would hang the close (and the watchdog ends the run).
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

    // Starts the window's failing operation, holds its worker at the box and closes the window.
    template <typename Window>
    void closeWhileTheWorkerShowsABox(std::unique_ptr<Window> window, const std::function<bool(Window&)>& start) {
        testing_support::Watchdog watchdog("closing a window under its worker's box", std::chrono::seconds(30));
        testing_support::GatedPrompts prompts(window.get());
        ASSERT_TRUE(start(*window));
        EXPECT_FALSE(prompts.waitForWorkerBox().empty()) << "the worker showed no box";
        prompts.open();
        window.reset();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box for the window that has gone is dropped";
    }

    ToolBench bench;
};

TEST_F(WindowClose, TheWelcomePageDuringAFailingFlash) {
    bench.ch103.inject({sim::CoprocessorFault::NoReply, 0});
    closeWhileTheWorkerShowsABox<CDialogWelcome>(std::make_unique<CDialogWelcome>(nullptr), [](CDialogWelcome& page) {
        page.OnFlashCh103();
        return page.busy();
    });
}

// The write is checked on the window's thread and sent on the exchange thread, which finds
// the link gone and says so.
TEST_F(WindowClose, TheBatteryPageDuringAFailingTx) {
    bench.box->OpenBulkLink(false);
    closeWhileTheWorkerShowsABox<CDialogBattery>(std::make_unique<CDialogBattery>(nullptr), [](CDialogBattery& page) {
        page.txData()->setPlainText("20 01");
        page.OnTx();
        return page.busy();
    });
}

}  // namespace
