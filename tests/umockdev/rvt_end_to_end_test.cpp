#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

    // Failing, it tells whether the program is still there to show anything.
    ::testing::AssertionResult screenShows(const std::function<bool(const QImage&)>& shows) {
        const bool shown = EmulatedBench::WaitFor(
            [&] {
                const QImage screen = display.grab(grabFolder.path().string());
                return !screen.isNull() && shows(screen);
            },
            std::chrono::seconds(30));
        if (shown) return ::testing::AssertionSuccess();
        if (rvt->running()) return ::testing::AssertionFailure() << "rvt runs but does not show it";
        return ::testing::AssertionFailure() << "rvt ended with " << rvt->wait();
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

}  // namespace
