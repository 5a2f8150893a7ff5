#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/qt_eventually.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/crvt_dlg.h"
#include "workbench/tool_pages/cdialog_battery.h"
#include "workbench/tools/battery_dumps.h"

namespace {

using testing_support::Eventually;
using tool_testing::ToolBench;

int argc = 1;
char appName[] = "cdialog_battery_test";
char* argv[] = {appName, nullptr};

class BatteryPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) new QApplication(argc, argv);
    }
    BatteryPage() { g_pWorkbenchBox = bench.box.get(); }
    ~BatteryPage() override { g_pWorkbenchBox = nullptr; }
    ToolBench bench;
};

TEST_F(BatteryPage, ListsTheSixRegistersAndFillsTheirDataOffTheWindowsThread) {
    CDialogBattery page(nullptr);
    QStandardItemModel* rows = page.registerRows();
    ASSERT_EQ(rows->rowCount(), 6);
    const char* ids[] = {"08", "09", "0D", "0F", "10", "17"};
    for (int row = 0; row < 6; ++row) EXPECT_EQ(rows->item(row, 0)->text(), ids[row]);
    EXPECT_EQ(rows->item(0, 1)->text(), "Temperature");
    EXPECT_EQ(rows->item(0, 2)->text(), "");
    page.OnReadAllRegisters();
    EXPECT_TRUE(Eventually([&] { return rows->item(0, 2)->text() == " 25"; }));
}

TEST_F(BatteryPage, MonitorRefreshesUntilStopped) {
    CDialogBattery page(nullptr);
    page.monitorButton()->click();
    EXPECT_TRUE(page.monitoring());
    EXPECT_EQ(page.monitorButton()->text(), "Stop");
    page.OnTimer();
    EXPECT_TRUE(Eventually([&] { return page.registerRows()->item(0, 2)->text() == " 25"; }));
    page.monitorButton()->click();
    EXPECT_FALSE(page.monitoring());
    EXPECT_EQ(page.monitorButton()->text(), "Monitor");
}

TEST_F(BatteryPage, RxShowsTheBytesAndTxWritesThemWithTheirPec) {
    CDialogBattery page(nullptr);
    page.rxCode()->setEditText("0x16");
    page.OnRx();
    EXPECT_TRUE(Eventually([&] { return page.rxData()->toPlainText() == "c0 00 "; }));
    page.join();
    page.txCode()->setEditText("44");
    page.txData()->setPlainText("0x20, 0x01\n");
    page.OnTx();
    page.join();
    ASSERT_FALSE(bench.battery.writes().empty());
    const auto [command, bytes] = bench.battery.writes().back();
    EXPECT_EQ(command, 0x44);
    // The battery takes a write only with its PEC right and keeps the payload.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x20, 0x01}));
}

TEST_F(BatteryPage, ArrowsStepTheCodeWithinItsRange) {
    CDialogBattery page(nullptr);
    struct Case {
        const char* from;
        int arrow;
        const char* to;
    };
    for (const Case c : {Case{"00", -1, "00"}, Case{"ff", 1, "ff"}, Case{"0a", 1, "0b"}}) {
        page.rxCode()->setEditText(c.from);
        page.findChildren<QPushButton*>(c.arrow < 0 ? "rxDown" : "rxUp").value(0)->click();
        EXPECT_EQ(page.rxCode()->currentText(), c.to) << c.from;
    }
}

TEST_F(BatteryPage, ADumpRunsOnTheWorkerAndASecondOperationWaits) {
    CDialogBattery page(nullptr);
    bench.prompts.saveAnswer = (bench.dir.path() / "a1.bin").string();
    ASSERT_TRUE(page.StartOperation(battery_operation::kDumpA1));
    EXPECT_FALSE(page.StartOperation(battery_operation::kDump48));
    page.join();
    EXPECT_EQ(tool_testing::readFile(bench.dir.path() / "a1.bin").size(), 9600u);
    EXPECT_TRUE(page.StartOperation(battery_operation::kClearRx));
    page.join();
}

}  // namespace
