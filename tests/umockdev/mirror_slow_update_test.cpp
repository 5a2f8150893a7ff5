/*
 * Sends a 375-block image through the mirror window's update to a box that delays each reply, and
 * checks that timer ticks and gauge steps go on during the download. The test's own thread is the
 * window's thread, and Pump runs Qt's events on it until a condition holds. The watcher reports to
 * the window: it is started before the dialog is initialised, so that the box's arrival opens the
 * link, and stopped before the window closes.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "app/circular_progress.h"
#include "app/dialog_sim6240.h"
#include "app/mirror_timer.h"
#include "lcd/display_ports.h"
#include "link/libusb_bulk_transport.h"
#include "platform/device_watcher.h"
#include "tests/support/qt_application.h"
#include "tests/support/recording_services.h"
#include "tests/support/temp_dir.h"
#include "tests/umockdev/emulated_bench.h"

// The mirror window updating a slow box through the real libusb and device watcher: the
// update holds the link for the whole download, and the window's thread goes on meanwhile.
namespace {

using emulated::EmulatedBench;

// 384000 bytes make 375 blocks of 1024. With the 10 ms reply delay set below, the acknowledgements
// alone take about 3.75 s, long enough for ticks and gauge steps to show.
constexpr std::size_t kImageBytes = 375 * 1024;
constexpr int kBlocks = 375;
// The blocks are counted from position 10, so the last one brings the gauge to 375 + 10 = 385.
constexpr int kGaugeTop = kBlocks + 10;

// The condition is tested before the clock, so one that already holds succeeds without running any
// event.
bool Pump(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

TEST(MirrorSlowUpdate, TheWindowServesItsTimerAndTheGaugeMovesWhileABigImageGoesToASlowBox) {
    testing_support::EnsureApplication();
    sim::SimBoxConfig config = EmulatedBench::Box();
    config.replyDelayMs = 10;  // each command's reply and each block's acknowledgement
    EmulatedBench bench(config);
    ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";

    testing_support::TempDir folder;
    std::vector<char> image(kImageBytes);
    // i * 29 repeats every 256 bytes, so i / 1024 is what makes neighbouring blocks differ: block
    // 0 starts with 0 and block 1 with 1.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 29 + i / 1024);
    // The temporary stream closes at the end of this statement, so the whole image is on disk
    // before the window is made.
    std::ofstream(folder.path() / "mv6240_app.bin", std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));

    testing_support::RecordingPrompts prompts;
    testing_support::SilentTone tone;
    LibusbBulkTransport usb;
    sim::SimClock clock;
    sim::SimHidBox noHid{clock, EmulatedBench::NoHid()};
    KestrinBox box{usb, noHid};
    {
        CDialogSim6240 window(box, folder.path().string());
        // Declared after the window whose event sink it uses, and therefore destroyed before it.
        platform::DeviceWatcher watcher(window.deviceEvents());
        ASSERT_TRUE(watcher.start());
        window.OnInitDialog();
        ASSERT_TRUE(Pump([&] { return box.IsBulkReady(); }));

        window.OnUpdate();
        auto* gauge = window.findChild<CCircularProgress*>();
        ASSERT_NE(gauge, nullptr);
        // The download runs while the gauge stands between 10 and its top.
        ASSERT_TRUE(Pump([&] { return gauge->GetPos() >= 10; })) << "the download began";
        const std::int32_t ticksAtStart = g_MirrorTicks;
        std::set<int> positionsSeen;
        ASSERT_TRUE(Pump([&] {
            positionsSeen.insert(gauge->GetPos());
            return gauge->GetPos() >= kGaugeTop;
        })) << "the download ended";
        const std::int32_t ticksDuring = g_MirrorTicks - ticksAtStart;
        // The gauge reaches its top before the update has necessarily finished; its prompts and
        // the box's bytes are looked at after that.
        ASSERT_TRUE(Pump([&] { return !window.updateRunning(); }));
        std::printf("timer ticks served during the %zu-byte download of %d blocks: %d; gauge positions seen: %zu\n",
                    kImageBytes, kBlocks, ticksDuring, positionsSeen.size());
        RecordProperty("timer_ticks_during_download", ticksDuring);

        // GoogleTest evaluates the message only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(prompts.boxes().empty()) << prompts.boxes().front();
        const auto downloaded = bench.usb().downloaded();
        // The form with four iterators also compares the lengths. The cast is needed because a
        // plain char may be negative.
        EXPECT_TRUE(std::equal(downloaded.begin(), downloaded.end(), image.begin(), image.end(),
                               [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
        EXPECT_GT(ticksDuring, 0) << "the timer ran during the download";
        // A window that waited on the download would see its gauge only before and after.
        EXPECT_GT(positionsSeen.size(), 3u);
        watcher.stop();
        window.close();
    }
    // A global that outlives the window, put back to 0 for whatever runs next in this process.
    g_LcdPort6240.stopFlag = 0;
}

}  // namespace
