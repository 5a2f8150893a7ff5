#include <gtest/gtest.h>

#include <QImage>

#include <signal.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <functional>
#include <thread>

#include "tests/support/temp_dir.h"
#include "tests/umockdev/child_process.h"
#include "tests/umockdev/emulated_bench.h"
#include "tests/umockdev/xvfb_display.h"

namespace {

using emulated::EmulatedBench;

// Where the panel shows: the 632 x 340 window opens centred on the 640 x 360 display, at (4, 10).
constexpr int kPanelX = 4 + 10;
constexpr int kPanelY = 10 + 10;

// The panel is RGB565: colours reach the screen at that precision.
bool Same565(QRgb a, QRgb b) {
    return qRed(a) >> 3 == qRed(b) >> 3 && qGreen(a) >> 2 == qGreen(b) >> 2 && qBlue(a) >> 3 == qBlue(b) >> 3;
}

int CountColour(const QImage& image, int x0, int y0, int w, int h, QRgb colour) {
    int count = 0;
    for (int y = y0; y < std::min(y0 + h, image.height()); ++y) {
        for (int x = x0; x < std::min(x0 + w, image.width()); ++x) {
            if (Same565(image.pixel(x, y), colour)) ++count;
        }
    }
    return count;
}

// "No device or no connection!" in yellow across the middle of the panel (the Meter screen has
// yellow digits there: tell the two apart by the dial).
bool ShowsNoDevicePanel(const QImage& screen) {
    return CountColour(screen, kPanelX + 78, kPanelY + 200, 324, 24, qRgb(0xFF, 0xFF, 0)) > 0;
}

// The Meter screen, the instrument's first: the white face of its dial across the top.
bool ShowsMeterScreen(const QImage& screen) {
    constexpr int kWidth = 300, kHeight = 40;
    return CountColour(screen, kPanelX + 10, kPanelY + 30, kWidth, kHeight, qRgb(0xFF, 0xFF, 0xFF)) >
           kWidth * kHeight / 2;
}

// Failing, it tells whether the program is still there to show anything.
::testing::AssertionResult ScreenShows(const emulated::XvfbDisplay& display, const testing_support::TempDir& grabFolder,
                                       emulated::ChildProcess& rvt, const std::function<bool(const QImage&)>& shows) {
    const bool shown = EmulatedBench::WaitFor(
        [&] {
            const QImage screen = display.grab(grabFolder.path().string());
            return !screen.isNull() && shows(screen);
        },
        std::chrono::seconds(30));
    if (shown) return ::testing::AssertionSuccess();
    if (rvt.running()) return ::testing::AssertionFailure() << "rvt runs but does not show it";
    return ::testing::AssertionFailure() << "rvt ended with " << rvt.wait();
}

sim::SimBoxConfig BoxSending(bool zeroLengthPackets) {
    sim::SimBoxConfig config = EmulatedBench::Box();
    config.zeroLengthPackets = zeroLengthPackets;
    return config;
}

// `rvt` itself on an X display of its own, against the box emulated at the kernel's
// interfaces: the program's own transports and device watcher find it. The box ends its
// replies of whole packets with a zero-length packet, or, as USB allows, without one.
class RvtEndToEnd : public ::testing::TestWithParam<bool> {
protected:
    RvtEndToEnd() : bench(BoxSending(GetParam())) {}

    void SetUp() override {
        ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
        ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
        emulated::ChildProcess::Options options;
        options.argv = {RVT_PROGRAM};
        // The emulation reaches the program through the preload and folder it inherits.
        options.setEnvironment = {"DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb"};
        options.workingDirectory = settingsFolder.path().string();
        rvt = std::make_unique<emulated::ChildProcess>(options);
    }

    ::testing::AssertionResult screenShows(const std::function<bool(const QImage&)>& shows) {
        return ScreenShows(display, grabFolder, *rvt, shows);
    }

    EmulatedBench bench;
    emulated::XvfbDisplay display{RVT_WINDOW_GRAB};
    testing_support::TempDir settingsFolder;
    testing_support::TempDir grabFolder;
    std::unique_ptr<emulated::ChildProcess> rvt;
};

TEST_P(RvtEndToEnd, ShowsTheInstrumentFollowsAnUnplugToTheNoDevicePanelAndAReplugBack) {
    ASSERT_TRUE(screenShows(ShowsMeterScreen)) << "the instrument's screen";
    const std::vector<std::string> trace = bench.usb().traceTexts();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "IN 192"), trace.end()) << "its readings were polled";

    bench.usb().unplug();
    ASSERT_TRUE(screenShows([](const QImage& s) { return ShowsNoDevicePanel(s) && !ShowsMeterScreen(s); }))
        << "the no-device panel";

    bench.usb().plugIn();
    ASSERT_TRUE(screenShows(ShowsMeterScreen)) << "the instrument's screen again";
    EXPECT_TRUE(rvt->running());
}

// Each telemetry read ends as its 192 bytes are in, whether a zero-length packet follows or
// not: none waits for its time-out.
TEST_P(RvtEndToEnd, EveryTelemetryPollEndsWithItsRecord) {
    ASSERT_TRUE(screenShows(ShowsMeterScreen)) << "the instrument's screen";
    bench.usb().clearTrace();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const std::vector<std::string> trace = bench.usb().traceTexts();
    const auto polls = std::count(trace.begin(), trace.end(), "OUT sys 7");
    const auto records = std::count(trace.begin(), trace.end(), "IN 192");
    std::printf("telemetry polls in 10 s (zero-length packets %s): %ld\n", GetParam() ? "sent" : "not sent",
                static_cast<long>(polls));
    RecordProperty("telemetry_polls_in_10s", static_cast<int>(polls));
    EXPECT_GT(polls, 0);
    EXPECT_LE(polls - records, 1) << "a poll may still wait for its record as the trace is taken";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "IN timeout"), 0);
    EXPECT_TRUE(rvt->running());
}

INSTANTIATE_TEST_SUITE_P(ZeroLengthPackets, RvtEndToEnd, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Sent" : "NotSent"; });


std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How often `line` stands in `text`.
long LinesOf(const std::string& text, const std::string& line) {
    long count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) ++count;
    return count;
}

long CountOf(const std::vector<std::string>& trace, const char* text) {
    return static_cast<long>(std::count(trace.begin(), trace.end(), text));
}

constexpr std::size_t kImageBytes = 8 * 1024;
constexpr long kPacketsPerBlock = 1024 / 64;
constexpr const char* kNotAnswering = "rvt: The box does not answer: unplug it, plug it in again, then press Update.\n";

// A box that takes each packet 20 ms after it comes, so that a test can end the program in
// the middle of a download block.
sim::SimBoxConfig SlowPacketBox() {
    sim::SimBoxConfig config = EmulatedBench::Box();
    config.packetDelayMs = 20;
    return config;
}

// rvt killed (kill -9) in the middle of a download block, with the box left in its boot loader
// taking every later packet for image data, and started again: it tells the user what to do,
// finds the box once it has been plugged in again, and its Update brings the box to its
// application.
class RvtAfterACutUpdate : public ::testing::Test {
protected:
    RvtAfterACutUpdate() : bench(SlowPacketBox()) {}

    void SetUp() override {
        ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
        ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
        image.resize(kImageBytes);
        for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 31 + i / 1024);
        std::ofstream(imageFolder.path() / "mv6240_app.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        std::ofstream(settingsFolder.path() / "Sperrin.ini")
            << "[Developer]\nImageFolder=" << imageFolder.path().string() << "\n";
    }

    // rvt with its standard error in a file and its process id written down, so that the test
    // can read what it says there and kill it.
    void startRvt() {
        std::filesystem::remove(pidFile());
        emulated::ChildProcess::Options options;
        options.argv = {"/bin/sh", "-c", "echo $$ > \"$1\"; exec \"$0\" 2>>\"$2\"", RVT_PROGRAM, pidFile().string(),
                        errorFile().string()};
        options.setEnvironment = {"DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"};
        options.unsetEnvironment = {"LANG", "LANGUAGE"};
        options.workingDirectory = settingsFolder.path().string();
        rvt = std::make_unique<emulated::ChildProcess>(options);
    }
    std::filesystem::path pidFile() const { return logFolder.path() / "rvt.pid"; }
    std::filesystem::path errorFile() const { return logFolder.path() / "rvt.err"; }

    std::string x(const std::string& arguments) const {
        return emulated::CommandOutput("DISPLAY=" + display.name() + " xdotool " + arguments);
    }
    // The first shown window whose title is `title`; empty when none shows within the bound.
    std::string shownWindow(const std::string& title) const {
        std::string window;
        EmulatedBench::WaitFor(
            [&] {
                window = x("search --onlyvisible --name '^" + title + "$'");
                return !window.empty();
            },
            std::chrono::seconds(30));
        return window.substr(0, window.find('\n'));
    }
    void pressUpdate() {
        const std::string window = shownWindow("MV-6240AD");
        ASSERT_FALSE(window.empty()) << "the mirror window shows";
        x("mousemove --window " + window + " 571 260 click 1");
    }

    EmulatedBench bench;
    emulated::XvfbDisplay display{RVT_WINDOW_GRAB};
    testing_support::TempDir settingsFolder;
    testing_support::TempDir imageFolder;
    testing_support::TempDir logFolder;
    testing_support::TempDir grabFolder;
    std::vector<std::uint8_t> image;
    std::unique_ptr<emulated::ChildProcess> rvt;
};

TEST_F(RvtAfterACutUpdate, TellsWhatToDoThenFindsTheRepluggedBoxAndUpdatesItToItsApplication) {
    startRvt();
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return CountOf(bench.usb().traceTexts(), "IN 192") > 0; },
                                       std::chrono::seconds(30)))
        << "rvt reads the instrument";
    pressUpdate();
    if (HasFatalFailure()) return;
    // Killed with a block begun and most of it still to come.
    ASSERT_TRUE(EmulatedBench::WaitFor(
        [&] {
            const long packets = CountOf(bench.usb().traceTexts(), "OUT data");
            return packets > 2 * kPacketsPerBlock && packets % kPacketsPerBlock >= 2 && packets % kPacketsPerBlock <= 8;
        },
        std::chrono::seconds(30)))
        << "the download runs";
    const pid_t pid = std::atoi(FileText(pidFile()).c_str());
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    EXPECT_EQ(rvt->wait(), 128 + SIGKILL);
    ASSERT_EQ(bench.usb().state(), sim::BusState::BootLoader);

    bench.usb().clearTrace();
    ASSERT_EQ(LinesOf(FileText(errorFile()), kNotAnswering), 0) << "the first start found the box answering";
    startRvt();
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return LinesOf(FileText(errorFile()), kNotAnswering) == 1; },
                                       std::chrono::seconds(30)))
        << "rvt says: " << FileText(errorFile());
    const std::vector<std::string> silent = bench.usb().traceTexts();
    EXPECT_GT(CountOf(silent, "OUT data"), 0) << "its command went in as image data";
    EXPECT_EQ(CountOf(silent, "IN ok 64"), 0) << "and was not answered";
    // The start-up's message box, which the mirror window waits for.
    const std::string box = shownWindow("RVT");
    ASSERT_FALSE(box.empty()) << "the start-up's message box";
    x("windowfocus --sync " + box + " key Return");
    ASSERT_FALSE(shownWindow("MV-6240AD").empty());

    bench.usb().unplug();
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return bench.usbProductShown() == 0; }));
    bench.usb().clearTrace();
    bench.usb().plugIn();
    EXPECT_EQ(bench.usb().state(), sim::BusState::BootLoader) << "its application was cut";
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return CountOf(bench.usb().traceTexts(), "IN ok 64") > 0; },
                                       std::chrono::seconds(30)))
        << "rvt finds the box and reads its information";

    pressUpdate();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(EmulatedBench::WaitFor(
        [&] { return bench.usb().state() == sim::BusState::Application && bench.usb().downloaded() == image; },
        std::chrono::seconds(60)))
        << "the update ends with the box in its application";
    EXPECT_TRUE(ScreenShows(display, grabFolder, *rvt, ShowsMeterScreen)) << "the instrument's screen";
    EXPECT_EQ(LinesOf(FileText(errorFile()), kNotAnswering), 1) << "said once, at the start";
    EXPECT_TRUE(rvt->running());
}

}  // namespace
