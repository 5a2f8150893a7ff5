#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "app/mirror_device_change.h"
#include "app/mirror_screen_thread.h"
#include "app/mirror_timer.h"
#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/screen_wake.h"
#include "lcd/shared_readings.h"
#include "link/box_records.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"
#include "tests/link/forwarding_transport.h"
#include "tests/app/mirror_frames.h"
#include "tests/support/recording_services.h"
#include "tests/support/watchdog.h"

namespace {

using mirror_testing::BootLoaderPanel;
using mirror_testing::NoDevicePanel;
using namespace std::chrono_literals;

constexpr int kCycles = 300;
constexpr auto kPhaseLimit = 10s;  // far beyond what a working mirror needs

// Counts an armed count down by one from any thread; true for the call that reaches 0.
bool CountDown(std::atomic<int>& left) {
    int n = left.load();
    while (n > 0 && !left.compare_exchange_weak(n, n - 1)) {
    }
    return n == 1;
}

// The simulated box's bulk side, with a cable that can be pulled just before a chosen
// transfer: the cut lands inside whichever exchange is running, the poll's or the screen
// thread's. Counts the telemetry replies that got through.
class CablePull final : public box_testing::ForwardingTransport {
public:
    explicit CablePull(sim::SimBox& usb) : ForwardingTransport(usb), usb_(usb) {}

    // Pulls the cable before the n-th transfer from now (n >= 1).
    void cutAtTransfer(int n) { left_ = n; }
    int telemetryReads() const { return telemetryReads_.load(); }

    int bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) override {
        cutIfDue();
        return ForwardingTransport::bulkOut(endpoint, data, length, timeoutMs);
    }
    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override {
        cutIfDue();
        const int got = ForwardingTransport::bulkIn(endpoint, data, length, timeoutMs);
        if (got == static_cast<int>(telemetry_record::kSize)) ++telemetryReads_;
        return got;
    }

private:
    void cutIfDue() {
        if (CountDown(left_)) usb_.unplug();
    }

    sim::SimBox& usb_;
    std::atomic<int> left_{0};
    std::atomic<int> telemetryReads_{0};
};

enum class Frame { None, NoDevice, BootLoader, Instrument };

// Sorts each frame as the screen thread presents it (a copy of every frame would be most of
// the work), and pulls the cable after a chosen frame, on the screen thread.
class FrameKinds final : public platform::PanelSink {
public:
    explicit FrameKinds(sim::SimBox& usb) : usb_(usb) {}

    bool present(const platform::Canvas& c, int, int, const platform::PanelPlacement&) override {
        last_ = NoDevicePanel(c) ? Frame::NoDevice : BootLoaderPanel(c) ? Frame::BootLoader : Frame::Instrument;
        count_.fetch_add(1, std::memory_order_release);
        if (CountDown(cutLeft_)) usb_.unplug();
        return true;
    }
    // Pulls the cable after the n-th frame from now (n >= 1).
    void cutAfterFrame(int n) { cutLeft_ = n; }
    std::uint64_t count() const { return count_.load(std::memory_order_acquire); }
    // Whether a frame came after frame `since` and the newest shows `kind`.
    bool showsSince(std::uint64_t since, Frame kind) const { return count() > since && last_.load() == kind; }

private:
    sim::SimBox& usb_;
    std::atomic<Frame> last_{Frame::None};
    std::atomic<std::uint64_t> count_{0};
    std::atomic<int> cutLeft_{0};
};

// The screen thread against the box, with the test thread as the window's UI thread: its
// device-change handling and its 20 ms timer, run back to back.
struct ReplugBench {
    ReplugBench() {
        sleeper.setPacer([] { std::this_thread::yield(); });
        g_LcdPort6240.canvas = platform::Canvas(480, 320, 0);
        g_LcdPort6240.panelRect = PanelRect{0, 0, 480, 320};
        g_LcdPort6240.stopFlag = 0;
        g_Readings.reset();
        ApplyBoxLinkChange(FollowBoxDeviceChange(box, true));
        g_bScreenRun = 1;
        thread = std::thread([this] { MirrorThreadProc(box, window, &frames); });
    }
    ~ReplugBench() {
        g_bScreenRun = 0;
        WakeScreen();
        thread.join();
        g_LcdPort6240.stopFlag = 0;
    }
    void uiStep() {
        usb.poll();
        for (const auto& e : usb.takeEvents()) ApplyBoxLinkChange(FollowBoxDeviceChange(box, e.arrived));
        MirrorTimerTick(box, window.pollEnabled, backoff);
        std::this_thread::yield();
    }
    // UI steps until `done` holds; false after the phase limit.
    bool stepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + kPhaseLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            uiStep();
        }
        return true;
    }
    bool unplugged() const { return usb.state() == sim::BusState::Absent; }
    bool showsNoDevice(std::uint64_t since) const {
        return !box.IsBulkOpen() && frames.showsSince(since, Frame::NoDevice);
    }

    sim::SimClock clock;
    sim::SimSleeper sleeper{clock};
    testing_support::SilentTone tone;
    sim::SimBox usb{clock};
    CablePull cable{usb};
    sim::SimHidBox hid{clock, box_testing::SimulatedBox::absentHid()};
    KestrinBox box{cable, hid};
    mirror_testing::RecordingWindow window;
    FrameKinds frames{usb};
    PollBackoff backoff;
    std::thread thread;
};

unsigned SeedFromEnvironment() {
    const char* text = std::getenv("MIRROR_REPLUG_SEED");
    if (text != nullptr) return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    return std::random_device{}();
}

TEST(MirrorReplug, EachPullShowsNoDeviceAndEachReplugTheInstrumentAgain) {
    const unsigned seed = SeedFromEnvironment();
    SCOPED_TRACE("seed " + std::to_string(seed) + " (MIRROR_REPLUG_SEED repeats the run)");
    std::mt19937 random(seed);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };

    testing_support::Watchdog watchdog("the replug cycles, seed " + std::to_string(seed), 120s);
    ReplugBench b;
    ASSERT_TRUE(b.stepUntil([&] { return b.frames.showsSince(0, Frame::Instrument); }));

    // Pulls the cable at a random moment: inside one of the next transfers, after one of the
    // screen thread's next frames, or on the UI thread between ticks.
    const auto pull = [&] {
        switch (pick(0, 2)) {
            case 0: b.cable.cutAtTransfer(pick(1, 8)); break;
            case 1: b.frames.cutAfterFrame(pick(1, 6)); break;
            default:
                for (int i = pick(0, 5); i > 0; --i) b.uiStep();
                b.usb.unplug();
                break;
        }
        return b.stepUntil([&] { return b.unplugged(); });
    };

    for (int cycle = 0; cycle < kCycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        ASSERT_TRUE(pull()) << "the cable pull never came";
        std::uint64_t since = b.frames.count();
        ASSERT_TRUE(b.stepUntil([&] { return b.showsNoDevice(since); })) << "no no-device panel while unplugged";
        EXPECT_FALSE(b.window.pollEnabled) << "no polling without a box";

        for (int i = pick(0, 5); i > 0; --i) b.uiStep();
        // Now and then the box goes again while it is being taken up on arrival.
        if (pick(0, 3) == 0) {
            b.cable.cutAtTransfer(pick(1, 4));
            b.usb.plugIn();
            ASSERT_TRUE(b.stepUntil([&] { return b.unplugged(); })) << "the cable pull on arrival never came";
            since = b.frames.count();
            ASSERT_TRUE(b.stepUntil([&] { return b.showsNoDevice(since); })) << "no no-device panel after the arrival";
        }

        since = b.frames.count();
        const int reads = b.cable.telemetryReads();
        b.usb.plugIn();
        ASSERT_TRUE(b.stepUntil([&] {
            return b.frames.showsSince(since, Frame::Instrument) && b.cable.telemetryReads() > reads;
        })) << "the mirror did not come back after the replug";
        b.usb.clearTrace();
    }
}

}  // namespace
