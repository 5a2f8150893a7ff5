/*
 * Runs the workbench tools and the mirror window over SimulatedBench, to show that the program
 * works without hardware. The first fixture opens the bulk link itself and publishes the bench's
 * box through g_pWorkbenchBox. The second gives the bench the window's device events and lets the
 * start-up and a whole firmware update run from there. The last test checks that the built-in
 * firmware image lasts as long as the bench.
 */
#include "app/simulated_bench.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <fstream>
#include <set>

#include "app/circular_progress.h"
#include "app/dialog_sim6240.h"
#include "lcd/display_ports.h"
#include "link/code_rom.h"
#include "sim/sim_firmware_image.h"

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
    // The global pointer is cleared before the members go, so it does not outlive the bench's box.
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
    // The temporary stream closes at the end of the statement, so the 3000 bytes are on disk
    // before a flasher opens the file.
    const auto write = [&](const std::string& name) { std::ofstream(dir.path() / name) << std::string(3000, 'x'); };
    DeveloperFiles files;
    files.imageFolder = dir.path().string();
    // One flasher finds its image by chip number in this map, the other by a fixed name; both
    // files lie in imageFolder.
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

// `rvt --simulate` as a newcomer runs it: the mirror window over the bench, its Update
// pressed.
class SimulatedMirrorUpdate : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing_support::EnsureApplication(); }
    // The stop flag is global and must be down again for the next window. The window is declared
    // after the bench, so it is destroyed while the box still exists.
    ~SimulatedMirrorUpdate() override {
        window.close();
        g_LcdPort6240.stopFlag = 0;
    }

    QString status() const { return window.statusText().simplified(); }

    testing_support::RecordingPrompts prompts;
    testing_support::SilentTone tone;
    SimulatedBench bench;
    CDialogSim6240 window{bench.box(), ""};
};

TEST_F(SimulatedMirrorUpdate, DownloadsTheBenchsImageWithTheGaugeMovingAndTheBoxComesBackWithItsNewVersion) {
    // The bench is connected to the window's device events before the window starts up. The update
    // waits until the status shows version 16.
    bench.start(window.deviceEvents());
    window.OnInitDialog();
    window.show();
    ASSERT_TRUE(Eventually([&] { return status() == "APP Version:16"; })) << status().toStdString();
    auto* gauge = window.findChild<CCircularProgress*>();
    ASSERT_NE(gauge, nullptr);

    window.OnUpdate();
    std::set<int> percents;
    std::set<sim::BusState> states;
    // The wait doubles as a sampler: each check notes the gauge and the bus state, and the sets
    // keep every distinct value seen until the update ends.
    ASSERT_TRUE(Eventually([&] {
        percents.insert(gauge->Percent());
        states.insert(bench.usb().state());
        return !window.updateRunning();
    }));
    // The streamed text is evaluated only when the check fails, and then there is a box for
    // front() to return.
    EXPECT_TRUE(prompts.boxes().empty()) << prompts.boxes().front();
    ASSERT_TRUE(Eventually([&] { return status() == "APP Version:17"; })) << status().toStdString();
    EXPECT_EQ(states.count(sim::BusState::BootLoader), 1u) << "the box left and came back in its boot loader";
    EXPECT_EQ(gauge->Percent(), 100);
    // Seen between its start and its end, block by block.
    EXPECT_GE(std::count_if(percents.begin(), percents.end(), [](int p) { return p > 0 && p < 100; }), 3);

    const auto downloaded = sim::ReadSimFirmwareImage(bench.usb().downloaded());
    ASSERT_TRUE(downloaded) << "the bench's own image went to the box";
    EXPECT_EQ(downloaded->version, 17);
    const std::vector<std::string> trace = bench.usb().traceTexts();
    // Each command must occur somewhere in the trace; their order is not checked.
    for (const char* command : {"OUT sys 0", "OUT sys 2", "OUT sys 3"}) {
        EXPECT_NE(std::find(trace.begin(), trace.end(), command), trace.end()) << command;
    }
}

// The image is the bench's: gone with it, the program has no built-in image again.
TEST(SimulatedBenchImage, IsOfferedOnlyWhileTheBenchExists) {
    // Both boxes go through the same steps, so the bench's existence is what makes the difference.
    // The link is opened and the box's information read before the image is asked for.
    const auto load = [](KestrinBox& box) {
        EXPECT_TRUE(box.OpenBulkLink(true));
        EXPECT_EQ(box.SysGetInfo(), 0);
        return LoadCodeRom(box, 0);
    };
    {
        SimulatedBench bench;
        ASSERT_TRUE(load(bench.box()).ok());
        EXPECT_EQ(bench.box().FirmwareImage().size() % 4096, 0u) << "padded to whole pages";
        EXPECT_TRUE(sim::ReadSimFirmwareImage(bench.box().FirmwareImage()));
    }
    box_testing::SimulatedBox plain;
    const OperationEnd after = load(*plain.box);
    // The bench went at the end of the block above, and its image with it, so the same load now
    // fails.
    EXPECT_FALSE(after.ok());
    EXPECT_TRUE(after.text.empty()) << "no image, which the update names";
}

}  // namespace
