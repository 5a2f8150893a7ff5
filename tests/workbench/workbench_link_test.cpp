#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "link/hid_records.h"
#include "tests/support/watchdog.h"
#include "tests/workbench/tools/shown_end.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/device_burn.h"
#include "workbench/tools/device_update_choice.h"
#include "workbench/workbench_link.h"

namespace {

using tool_testing::ToolBench;

sim::SimHidConfig hidBox(std::uint32_t type, std::uint16_t reportLength, std::uint8_t mode) {
    sim::SimHidConfig c = box_testing::HidBoxOf(type, mode);
    c.reportLength = reportLength;
    return c;
}

// A HID-only box on the workbench's link, opened as the workbench starts it.
struct HidWorkbench : ToolBench {
    explicit HidWorkbench(std::uint32_t type = 0x113, std::uint16_t reportLength = 64,
                          std::uint8_t mode = box_mode::kApplication)
        : ToolBench(false, hidBox(type, reportLength, mode)) {
        EXPECT_EQ(StartWorkbenchLink(*box).status,
                  mode == box_mode::kApplication ? LinkStatus::kOnline : LinkStatus::kIapMode);
        EXPECT_TRUE(box->IsHidConnected());
    }
    std::vector<LinkReport> deliver() {
        hid.poll();
        std::vector<LinkReport> reports;
        for (const auto& e : hid.takeEvents()) reports.push_back(FollowWorkbenchDeviceChange(*box, e));
        return reports;
    }
};

// A mouse's USB device and hidraw node, a keyboard's, and the HID box's own USB device (its
// hidraw node is what tells of it), each arriving and leaving.
std::vector<platform::DeviceEvent> otherDevices() {
    std::vector<platform::DeviceEvent> events;
    for (const bool arrived : {true, false}) {
        for (const bool hidraw : {true, false}) {
            events.push_back({arrived, 0x046D, 0xC077, hidraw});
            events.push_back({arrived, 0x413C, 0x2107, hidraw});
        }
        events.push_back({arrived, hid_usb::kVendorId, hid_usb::kFamilyProduct, false});
    }
    return events;
}

// Holds a burn once the progress reaches a page, until the test lets it go on.
class HeldAtPage final : public ProgressSink {
public:
    explicit HeldAtPage(int page) : page_(page) {}
    void setRange(int, int) override {}
    void setPosition(int position) override {
        if (position != page_) return;
        reached.set_value();
        release.get_future().wait();
    }
    void setText(const std::string& text) override { last = text; }
    std::promise<void> reached;
    std::promise<void> release;
    std::string last;

private:
    int page_;
};

TEST(WorkbenchLink, AnotherDeviceComingOrGoingLeavesTheBoxsLinkAlone) {
    HidWorkbench b;
    const std::uint32_t generation = b.box->HidLinkGeneration();
    for (const auto& e : otherDevices()) {
        SCOPED_TRACE(::testing::Message() << std::hex << e.vendorId << ":" << e.productId << " arrived " << e.arrived
                                          << " hidraw " << e.hidraw);
        EXPECT_FALSE(FollowWorkbenchDeviceChange(*b.box, e).status.has_value()) << "the status line stays";
        EXPECT_TRUE(b.box->IsHidConnected());
        EXPECT_EQ(b.box->HidLinkGeneration(), generation) << "not closed or opened again";
    }
}

TEST(WorkbenchLink, TheBoxsNodeLeavingClosesTheLinkAndArrivingOpensIt) {
    HidWorkbench b;
    b.hid.unplug();
    const auto left = b.deliver();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].status, LinkStatus::kDeviceOffline);
    EXPECT_FALSE(b.box->IsHidConnected());

    platform::ToolWorker worker;
    EXPECT_EQ(tool_testing::Shown(StartDeviceUpdate(*b.box, worker, b.files, b.progress, [] {}, platform::ShowOperationEnd)),
              DeviceUpdateStart::Nothing);
    EXPECT_EQ(b.boxTexts(), std::vector<std::string>{"Box is not online"});

    b.hid.plugIn();
    const auto back = b.deliver();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].status, LinkStatus::kOnline);
    EXPECT_TRUE(b.box->IsHidConnected());
}

TEST(WorkbenchLink, ABurnRunsOnWhileOtherDevicesComeAndGo) {
    HidWorkbench b(0xC100, 512);
    b.box->SetFirmwareImage(std::vector<std::uint8_t>(4 * burn_report::kPageBytes, 0x6B));
    const std::uint32_t generation = b.box->HidLinkGeneration();
    testing_support::Watchdog watchdog("the burn with devices coming and going", std::chrono::seconds(60));

    // Holds the burn after its first page until the other devices have come and gone.
    HeldAtPage held(1);
    auto reached = held.reached.get_future();
    int result = 1;
    std::thread burn([&] { result = tool_testing::Shown(BurnDeviceImage(*b.box, held)); });
    reached.wait();
    for (const auto& e : otherDevices()) EXPECT_FALSE(FollowWorkbenchDeviceChange(*b.box, e).status.has_value());
    held.release.set_value();
    burn.join();

    EXPECT_EQ(result, 0);
    EXPECT_EQ(held.last, "Burn ok!");
    EXPECT_TRUE(b.boxTexts().empty());
    EXPECT_EQ(b.hid.flash().size(), 4u) << "every page burned";
    EXPECT_EQ(b.box->HidLinkGeneration(), generation);
}

// The workbench's link worker, as a thread beside the burn: it takes the box's changes as
// they come and keeps what it would show.
class LinkWorker {
public:
    explicit LinkWorker(HidWorkbench& bench)
        : thread_([this, &bench] {
              while (!done_.load()) {
                  for (const LinkReport& r : bench.deliver()) {
                      if (!r.status) continue;
                      std::lock_guard lock(mutex_);
                      shown_.push_back(*r.status);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~LinkWorker() { stop(); }
    void stop() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
    }
    std::vector<LinkStatus> shown() {
        std::lock_guard lock(mutex_);
        return shown_;
    }

private:
    std::atomic<bool> done_{false};
    std::mutex mutex_;
    std::vector<LinkStatus> shown_;
    std::thread thread_;
};

// The burn's waits move the simulated clock on as the bench's do, and give the link worker a
// moment of real time, as a real wait gives the device-change handling.
class PacedSleeper final : public platform::Sleeper {
public:
    explicit PacedSleeper(HidWorkbench& bench) : bench_(bench) { platform::setSleeper(this); }
    ~PacedSleeper() override { platform::setSleeper(&bench_.sleeper); }
    void sleepMs(std::uint32_t ms) override {
        if (ms >= 10) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        bench_.sleeper.sleepMs(ms);
    }

private:
    HidWorkbench& bench_;
};

// An F40x target in its application is sent to its boot loader; the link worker sees it go
// and come back, and the burn then programs the image: no information read falls inside it.
TEST(WorkbenchLink, AnF40xBurnFromTheApplicationEndsOnceTheWorkerHasTheBootLoader) {
    HidWorkbench b(0x401);
    testing_support::Watchdog watchdog("the F40x burn through the link worker", std::chrono::seconds(60));
    b.box->SetFirmwareImage(std::vector<std::uint8_t>(4 * 1024, 0x3C));
    int result = 1;
    {
        PacedSleeper paced(b);
        LinkWorker worker(b);
        result = tool_testing::Shown(BurnDeviceImage(*b.box, b.progress));
        worker.stop();
        const auto shown = worker.shown();
        EXPECT_NE(std::find(shown.begin(), shown.end(), LinkStatus::kDeviceOffline), shown.end()) << "the box left";
        EXPECT_NE(std::find(shown.begin(), shown.end(), LinkStatus::kIapMode), shown.end()) << "and came back";
    }
    EXPECT_EQ(result, 0) << (b.boxTexts().empty() ? "" : b.boxTexts()[0]);
    EXPECT_TRUE(b.boxTexts().empty());
    EXPECT_EQ(b.box->BoxType(), 0x401u) << "no reply of the burn was taken for the information";
    std::size_t burned = 0;
    for (const auto& [address, bytes] : b.hid.flash()) burned += bytes.size();
    EXPECT_EQ(burned, 4u * 1024u);
}

// The cable pulled mid-burn: the burn ends at its next step with one box naming that step,
// and the link is closed, so the status line and Device Update say the box is gone.
TEST(WorkbenchLink, TheBoxPulledMidBurnIsOfflineAndTheBurnSaysWhichStepFailed) {
    HidWorkbench b(0x113, 64, box_mode::kBootLoader);
    b.box->SetFirmwareImage(std::vector<std::uint8_t>(8 * 4096, 0x5A));
    testing_support::Watchdog watchdog("the burn of a pulled box", std::chrono::seconds(60));
    HeldAtPage held(2);
    auto reached = held.reached.get_future();
    int result = 0;
    std::thread burn([&] { result = tool_testing::Shown(BurnDeviceImage(*b.box, held)); });
    if (reached.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        burn.join();
        FAIL() << "the burn ended before its second page: " << held.last;
    }
    b.hid.unplug();
    // On the link worker's thread: its close waits until the burn's frame has failed.
    auto leaving = std::async(std::launch::async, [&] { return b.deliver(); });
    held.release.set_value();
    burn.join();
    const auto left = leaving.get();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].status, LinkStatus::kDeviceOffline);

    EXPECT_LT(result, 0);
    ASSERT_EQ(b.boxTexts().size(), 1u);
    EXPECT_EQ(b.boxTexts()[0], held.last);
    EXPECT_NE(held.last.find("USB_IAP_Erase"), std::string::npos) << held.last;
    EXPECT_LT(b.box->HidMode(), 0) << "Device Update finds no box";
}

}  // namespace
