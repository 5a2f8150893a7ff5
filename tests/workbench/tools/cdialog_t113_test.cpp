/*
 * Drives a console dialog against a simulated box and checks both what reaches the co-processor
 * and what the window shows. A test builds the dialog over the fixture's bench, clicks the
 * dialog's own widgets, and lets Eventually wait until the worker's frames and its end have
 * arrived. The bench is a fixture member and the dialog a local, so the dialog goes first. The
 * last test waits without pumping, which keeps a finished Set's end queued while the window is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "base/byte_order.h"
#include "tests/support/gated_prompts.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/watchdog.h"
#include "tests/workbench/tools/tool_bench.h"
#include "tests/workbench/tools/unpumped_wait.h"
#include "workbench/tools/qt/cdialog_t113.h"

namespace {

using tool_testing::ToolBench;

using testing_support::Eventually;

class ConsoleDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    ToolBench bench;
};

TEST_F(ConsoleDialog, StartsWithItsValuesAndPollsOnlyWithReadChecked) {
    CDialogT113 dialog(*bench.box);
    EXPECT_EQ(dialog.numberA()->text(), "5000");
    EXPECT_EQ(dialog.numberB()->text(), "9000");
    EXPECT_EQ(dialog.numberC()->text(), "3000");
    EXPECT_EQ(dialog.status()->text(), "Static");
    // Ticks with Read unchecked start no poll. A Set after them runs on the same worker, so a
    // poll one of them started would have gone to the co-processor before the Set's frames.
    for (int tick = 0; tick < 5; ++tick) dialog.OnTimer();
    dialog.setButton()->click();
    // The three frames alone are not enough: they are recorded before the end reaches the window,
    // so the wait also asks for the dialog to be idle again.
    ASSERT_TRUE(Eventually([&] { return bench.ch103.commands().size() >= 3 && !dialog.busy(); }));
    EXPECT_EQ(bench.ch103.commands(), (std::vector<std::uint8_t>{0, 1, 17}));
    dialog.readCheck()->click();
    EXPECT_TRUE(Eventually([&] { return dialog.value()->text() == "1234"; }));
    EXPECT_EQ(dialog.status()->text(), "Success!");
}

TEST_F(ConsoleDialog, SetSendsTheBlockOffTheWindowsThread) {
    CDialogT113 dialog(*bench.box);
    dialog.numberB()->setText("-7");
    dialog.setButton()->click();
    EXPECT_TRUE(Eventually([&] { return !dialog.busy() && bench.ch103.settings()[1] == 1; }));
    // Number B sits in bytes 4 to 7, little-endian. -7 travels as 0xFFFFFFF9, so the unsigned read
    // is cast back to signed.
    EXPECT_EQ(static_cast<std::int32_t>(ReadU32Le(&bench.ch103.settings()[4])), -7);
    EXPECT_TRUE(bench.boxTexts().empty());
}

TEST_F(ConsoleDialog, SetWithoutTheBoxSaysSoAndSendsNothing) {
    bench.box->OpenBulkLink(false);
    CDialogT113 dialog(*bench.box);
    dialog.setButton()->click();
    EXPECT_FALSE(dialog.busy());
    EXPECT_EQ(bench.boxTexts(), std::vector<std::string>{"Box is not online"});
    EXPECT_TRUE(bench.ch103.commands().empty());
}

TEST_F(ConsoleDialog, ClosingDuringAFailingSetEndsWhileItsEndIsOnItsWay) {
    testing_support::Watchdog watchdog("closing the console during a failing Set", std::chrono::seconds(30));
    auto dialog = std::make_unique<CDialogT113>(*bench.box);
    testing_support::GatedPrompts prompts(dialog.get());
    bench.ch103.inject({sim::CoprocessorFault::NoReply, 0});
    dialog->setButton()->click();
    // Pumping here would deliver the end to the dialog. The case under test needs it still queued
    // when the dialog is destroyed.
    ASSERT_TRUE(tool_testing::EventuallyUnpumped([&] { return dialog->endOnItsWay(); }));
    EXPECT_FALSE(prompts.reached()) << "the worker shows no box";
    dialog.reset();
    // The end was queued for a window that is gone: it is dropped, not left waiting.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
