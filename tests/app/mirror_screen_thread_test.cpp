/*
 * Runs MirrorThreadProc on a real thread against a simulated box and waits for the panels it
 * presents: no device, boot loader or the running screens. The test thread plays the window's
 * part, plugging the box, opening or closing its link and moving the stop flag. Frames come back
 * through FrameWatch, the poll switch and status text through RecordingWindow. The short sleeps
 * are real and do not move the simulated clock, so tests advance it themselves when the box has to
 * change state.
 */
#include "app/mirror_screen_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "app/mirror_program_stop.h"
#include "lcd/display_ports.h"
#include "lcd/screen_control.h"
#include "lcd/shared_readings.h"
#include "lcd/screen_wake.h"
#include "platform/sleep.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "sim/sim_hid_box.h"
#include "tests/link/box_fixture.h"
#include "tests/app/mirror_frames.h"
#include "tests/support/recording_services.h"

namespace {

using namespace std::chrono_literals;
using mirror_testing::BootLoaderPanel;
using mirror_testing::FrameWatch;
using mirror_testing::NoDevicePanel;
using mirror_testing::RecordingWindow;
using testing_support::SilentTone;

// Real sleeps of 1 ms whatever is asked, so the panel loops neither spin nor drag.
class ShortSleeper final : public platform::Sleeper {
public:
    ShortSleeper() { platform::setSleeper(this); }
    ~ShortSleeper() override { platform::setSleeper(nullptr); }
    void sleepMs(std::uint32_t) override { std::this_thread::sleep_for(1ms); }
};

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
        // Joins before the members go, since the thread uses box, window and frames, and
        // destroying a joinable std::thread terminates the process. This also covers a test that a
        // failed ASSERT ended early.
        stop();
        g_LcdPort6240.stopFlag = 0;
    }
    void start() {
        g_bScreenRun = 1;
        thread = std::thread([this] { MirrorThreadProc(*box, window, &frames); });
    }
    void stop() {
        // The run flag drops before the wake, so that a woken thread finds it cleared. A second
        // call finds nothing to join, which lets a test stop the thread ahead of the destructor.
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
        // The screens are told to stop, and woken, before the link closes under them.
        g_LcdPort6240.stopFlag = 1;
        WakeScreen();
        box->OpenBulkLink(false);
    }

    // Members are destroyed in reverse order, so box goes before the hid and usb it was built on,
    // and the clock after them.
    ShortSleeper sleeper;
    SilentTone tone;
    sim::SimClock clock;
    std::unique_ptr<sim::SimBox> usb;
    sim::SimHidBox hid{clock, box_testing::SimulatedBox::absentHid()};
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
        // The screen thread appends to this list, hence the lock. The version text being first
        // also shows that the no-device phase set no status.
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

// The box re-enumerates into its boot loader and the device list reports it gone and back in
// one pass: the screens leave all the same and the boot-loader panel follows.
TEST_F(MirrorFixture, ABoxGoneAndBackBetweenTwoPassesStillEndsTheScreens) {
    usb->plugIn();
    arrive();
    start();
    ASSERT_TRUE(frames.waitFor([](const platform::Canvas& c) { return !NoDevicePanel(c); }));
    ASSERT_TRUE(window.pollEnabled);

    ASSERT_EQ(box->SysEnterIap(), 0);
    for (int i = 0; i < 1000 && usb->state() != sim::BusState::BootLoader; ++i) {
        clock.advance(10);
        usb->poll();
    }
    // leave() and arrive() would write the flag directly, and the arrival could then clear it
    // before the screens had seen it. TheMirrorProgramStop() holds the release back until they
    // have left, which is why the flag still ends at 0.
    box->OpenBulkLink(false);
    TheMirrorProgramStop().requestStop();
    ASSERT_TRUE(box->OpenBulkLink(true));
    ASSERT_EQ(box->SysGetInfo(), 0);
    TheMirrorProgramStop().release();
    ASSERT_TRUE(frames.waitFor(BootLoaderPanel));
    EXPECT_FALSE(window.pollEnabled);
    EXPECT_EQ(g_LcdPort6240.stopFlag, 0);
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
    // Both fixed panels are ruled out, as the boot-loader panel alone would already pass for "not
    // the no-device panel".
    ASSERT_TRUE(frames.waitFor([](const platform::Canvas& c) { return !NoDevicePanel(c) && !BootLoaderPanel(c); }));
}

TEST_F(BootLoaderMirror, EndsFromTheBootLoaderPanelWhenTheWindowCloses) {
    arrive();
    start();
    ASSERT_TRUE(frames.waitFor(BootLoaderPanel));
    // No departure is signalled here, so the cleared run flag and the wake have to end the thread;
    // otherwise the join would not return.
    stop();
    EXPECT_EQ(g_bScreenThreadDone, 1);
}

}  // namespace
