#include "app/simulated_bench.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <fstream>

#include "tests/link/box_fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_eventually.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"
#include "tests/workbench/tools/shown_end.h"
#include "workbench/crvt_dlg.h"
#include "workbench/tool_pages/cdialog_battery.h"
#include "workbench/tools/coprocessor_console.h"
#include "workbench/tools/coprocessor_flash.h"

namespace {

using testing_support::Eventually;

class SimulatedBenchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing_support::EnsureApplication();
    }
    SimulatedBenchTest() {
        bench.box().OpenBulkLink(true);
        g_pWorkbenchBox = &bench.box();
    }
    ~SimulatedBenchTest() override { g_pWorkbenchBox = nullptr; }

    testing_support::RecordingPrompts prompts;
    SimulatedBench bench;
};

// A user without hardware sees a battery's values, not the zeros of a bus nobody answers.
TEST_F(SimulatedBenchTest, TheBatteryPageReadsAPlausibleBattery) {
    CDialogBattery page(nullptr);
    QStandardItemModel* rows = page.registerRows();
    page.OnReadAllRegisters();
    ASSERT_TRUE(Eventually([&] { return !rows->item(1, 2)->text().isEmpty(); }));
    page.join();
    const double celsius = rows->item(0, 2)->text().toDouble();
    const double volts = rows->item(1, 2)->text().toDouble();
    EXPECT_GT(celsius, 0.0) << rows->item(0, 2)->text().toStdString();
    EXPECT_LT(celsius, 60.0);
    EXPECT_GT(volts, 0.0) << rows->item(1, 2)->text().toStdString();
    EXPECT_TRUE(prompts.boxes().empty());
}

TEST_F(SimulatedBenchTest, TheCoprocessorConsoleReadsItsValue) {
    const auto polled = ConsolePoll(bench.box(), true, false);
    ASSERT_TRUE(polled);
    EXPECT_EQ(polled->status, "Success!");
    ASSERT_TRUE(polled->value);
    EXPECT_EQ(*polled->value, "1234");
    EXPECT_EQ(tool_testing::Shown(ConsoleSet(bench.box(), ConsoleSettings{})), 0);
    EXPECT_TRUE(prompts.boxes().empty());
}

// Both flashers reach the end on the simulated bench: each chip takes its image where the
// flasher puts it.
TEST_F(SimulatedBenchTest, BothCoprocessorsTakeTheirImages) {
    testing_support::TempDir dir;
    const auto write = [&](const std::string& name) { std::ofstream(dir.path() / name) << std::string(3000, 'x'); };
    DeveloperFiles files;
    files.imageFolder = dir.path().string();
    files.chipImages[0x0030] = "chip0030.bin";
    write(kCh103ImageName);
    write("chip0030.bin");
    box_testing::RecordingProgress progress;
    EXPECT_EQ(tool_testing::Shown(FlashCh103(bench.box(), files, progress)), 0);
    EXPECT_EQ(tool_testing::Shown(Flash030(bench.box(), files, progress)), 0);
    EXPECT_EQ(prompts.boxes(), (std::vector<std::string>{"ok!", "ok!"}));
}

// An address with no device behind it fails, as the real bus does.
TEST_F(SimulatedBenchTest, AnAddressNobodyHasFails) {
    BulkReadData out{};
    EXPECT_EQ(bench.box().I2cRead(0x50, 4, out), -1);
    const std::uint8_t data[2] = {1, 2};
    EXPECT_EQ(bench.box().I2cWrite(0x50, 2, data), -1);
}

}  // namespace
