#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <functional>

#include "base/byte_order.h"
#include "tests/support/qt_eventually.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/qt/cdialog_t113.h"

namespace {

using tool_testing::ToolBench;

int argc = 1;
char appName[] = "cdialog_t113_test";
char* argv[] = {appName, nullptr};

using testing_support::Eventually;

class ConsoleDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) new QApplication(argc, argv);
    }
    ToolBench bench;
};

TEST_F(ConsoleDialog, StartsWithItsValuesAndPollsOnlyWithReadChecked) {
    CDialogT113 dialog(*bench.box);
    EXPECT_EQ(dialog.numberA()->text(), "5000");
    EXPECT_EQ(dialog.numberB()->text(), "9000");
    EXPECT_EQ(dialog.numberC()->text(), "3000");
    EXPECT_EQ(dialog.status()->text(), "Static");
    // Ticks pass with Read unchecked: nothing goes to the co-processor.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    while (std::chrono::steady_clock::now() < end) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(bench.ch103.commands().empty());
    dialog.readCheck()->click();
    EXPECT_TRUE(Eventually([&] { return dialog.value()->text() == "1234"; }));
    EXPECT_EQ(dialog.status()->text(), "Success!");
}

TEST_F(ConsoleDialog, SetSendsTheBlockOffTheWindowsThread) {
    CDialogT113 dialog(*bench.box);
    dialog.numberB()->setText("-7");
    dialog.setButton()->click();
    EXPECT_TRUE(Eventually([&] { return !dialog.busy() && bench.ch103.settings()[1] == 1; }));
    EXPECT_EQ(static_cast<std::int32_t>(ReadU32Le(&bench.ch103.settings()[4])), -7);
    EXPECT_TRUE(bench.boxTexts().empty());
}

}  // namespace
