#include "app/mirror_screen_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/screen_wake.h"
#include "platform/sleep.h"
#include "platform/tone.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"

namespace {

using namespace std::chrono_literals;

// Real sleeps of 1 ms whatever is asked, so the panel loops neither spin nor drag.
class ShortSleeper final : public platform::Sleeper {
public:
    ShortSleeper() { platform::setSleeper(this); }
    ~ShortSleeper() override { platform::setSleeper(nullptr); }
    void sleepMs(std::uint32_t) override { std::this_thread::sleep_for(1ms); }
};

class SilentTone final : public platform::Tone {
public:
    SilentTone() { platform::setTone(this); }
    ~SilentTone() override { platform::setTone(nullptr); }
    void play(std::uint32_t, std::uint32_t) override {}
};

// Keeps the newest frame; tests wait for a frame that shows what they expect.
class FrameWatch final : public platform::PanelSink {
public:
    bool present(const platform::Canvas& canvas, int, int, const platform::PanelPlacement&) override {
        {
            std::lock_guard lock(mutex_);
            last_ = canvas;
        }
        changed_.notify_all();
        return true;
    }
    // True once a frame satisfies the test; gives up after a generous bound.
    bool waitFor(const std::function<bool(const platform::Canvas&)>& shows) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 20s, [&] { return last_.width() > 0 && shows(last_); });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    platform::Canvas last_;
};

class RecordingWindow final : public MirrorWindowLink {
public:
    void setPollEnabled(bool enabled) override { pollEnabled = enabled; }
    void setStatusText(const std::string& text) override {
        std::lock_guard lock(mutex);
        status.push_back(text);
    }
    std::atomic<bool> pollEnabled{true};
    std::mutex mutex;
    std::vector<std::string> status;
};

bool ShowsColourAt(const platform::Canvas& c, int x0, int y0, int w, int h, platform::COLORREF colour) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            if (c.getPixel(x, y) == colour) return true;
        }
    }
    return false;
}

// Both panels are black around their text line.
bool NoDevicePanel(const platform::Canvas& c) {
    return c.getPixel(0, 0) == 0 && ShowsColourAt(c, 78, 200, 324, 24, 0x0000FFFF);
}
bool BootLoaderPanel(const platform::Canvas& c) {
    return c.getPixel(0, 0) == 0 && ShowsColourAt(c, 42, 200, 396, 24, 0x000000FF);
}

sim::SimHidConfig NoHid() {
    sim::SimHidConfig c;
    c.present = false;
    return c;
}

struct MirrorFixture : ::testing::Test {
    explicit MirrorFixture(sim::BusState state = sim::BusState::Absent) {
        sim::SimBoxConfig config;
        config.state = state;
        usb = std::make_unique<sim::SimBox>(clock, config);
        box = std::make_unique<KestrinBox>(*usb, hid);
        g_LcdPort6240.canvas = platform::Canvas(480, 320, 0);
        g_LcdPort6240.panelRect = PanelRect{0, 0, 480, 320};
        g_LcdPort6240.stopFlag = 0;
        g_Readings.reset();
    }
    ~MirrorFixture() override {
        stop();
        g_LcdPort6240.stopFlag = 0;
    }
    void start() {
        g_bScreenRun = 1;
        thread = std::thread([this] { MirrorThreadProc(*box, window, &frames); });
    }
    void stop() {
        g_bScreenRun = 0;
        WakeScreen();
        if (thread.joinable()) thread.join();
    }
    // What the window's device-change handling does when the box arrives or leaves.
    void arrive() {
        g_LcdPort6240.stopFlag = 0;
        ASSERT_TRUE(box->OpenBulkLink(true));
        ASSERT_EQ(box->SysGetInfo(), 0);
    }
    void leave() {
        g_LcdPort6240.stopFlag = 1;
        WakeScreen();
        box->OpenBulkLink(false);
    }

    ShortSleeper sleeper;
    SilentTone tone;
    sim::SimClock clock;
    std::unique_ptr<sim::SimBox> usb;
    sim::SimHidBox hid{clock, NoHid()};
    std::unique_ptr<KestrinBox> box;
    RecordingWindow window;
    FrameWatch frames;
    std::thread thread;
};

TEST_F(MirrorFixture, FollowsTheBoxFromNoDeviceToTheScreensAndBack) {
    start();
    ASSERT_TRUE(frames.waitFor(NoDevicePanel));
    EXPECT_FALSE(window.pollEnabled) << "no polling without a box";

    usb->plugIn();
    arrive();
    ASSERT_TRUE(frames.waitFor([](const platform::Canvas& c) { return !NoDevicePanel(c); }));
    EXPECT_TRUE(window.pollEnabled) << "a running screen lets the timer poll";
    {
        std::lock_guard lock(window.mutex);
        ASSERT_FALSE(window.status.empty());
        EXPECT_EQ(window.status.front(), "APP\r\nVersion:16");
    }

    usb->unplug();
    leave();
    ASSERT_TRUE(frames.waitFor(NoDevicePanel));
    EXPECT_FALSE(window.pollEnabled);

    stop();
    EXPECT_EQ(g_bScreenThreadDone, 1);
}

struct BootLoaderMirror : MirrorFixture {
    BootLoaderMirror() : MirrorFixture(sim::BusState::BootLoader) {}
};

TEST_F(BootLoaderMirror, ShowsTheBootLoaderTextUntilTheBoxLeavesIt) {
    arrive();
    start();
    ASSERT_TRUE(frames.waitFor(BootLoaderPanel));
    EXPECT_FALSE(window.pollEnabled);

    ASSERT_EQ(box->SysReset(), 0);
    leave();
    ASSERT_TRUE(frames.waitFor(NoDevicePanel)) << "the box re-enumerates after its reset";
    for (int i = 0; i < 1000 && usb->state() != sim::BusState::Application; ++i) {
        clock.advance(10);
        usb->poll();
    }
    arrive();
    ASSERT_TRUE(frames.waitFor([](const platform::Canvas& c) { return !NoDevicePanel(c) && !BootLoaderPanel(c); }));
}

TEST_F(BootLoaderMirror, EndsFromTheBootLoaderPanelWhenTheWindowCloses) {
    arrive();
    start();
    ASSERT_TRUE(frames.waitFor(BootLoaderPanel));
    stop();
    EXPECT_EQ(g_bScreenThreadDone, 1);
}

}  // namespace
