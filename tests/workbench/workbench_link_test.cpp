#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "link/hid_records.h"
#include "tests/support/watchdog.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/device_burn.h"
#include "workbench/tools/device_update_choice.h"
#include "workbench/workbench_link.h"

namespace {

using tool_testing::ToolBench;

sim::SimHidConfig hidBox(std::uint32_t type, std::uint16_t reportLength) {
    sim::SimHidConfig c;
    c.boxType = type;
    c.reportLength = reportLength;
    c.mode = box_mode::kApplication;
    return c;
}

// A HID-only box on the workbench's link, opened as the workbench starts it.
struct HidWorkbench : ToolBench {
    explicit HidWorkbench(std::uint32_t type = 0x113, std::uint16_t reportLength = 64)
        : ToolBench(false, hidBox(type, reportLength)) {
        EXPECT_EQ(StartWorkbenchLink(*box).status, LinkStatus::kOnline);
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

    ToolWorker worker;
    EXPECT_EQ(StartDeviceUpdate(*b.box, worker, b.files, b.progress, [] {}), DeviceUpdateStart::Nothing);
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
    class HeldAfterFirstPage final : public ProgressSink {
    public:
        void setRange(int, int) override {}
        void setPosition(int position) override {
            if (position != 1) return;
            reached.set_value();
            release.get_future().wait();
        }
        void setText(const std::string& text) override { last = text; }
        std::promise<void> reached;
        std::promise<void> release;
        std::string last;
    } held;
    auto reached = held.reached.get_future();
    int result = 1;
    std::thread burn([&] { result = BurnDeviceImage(*b.box, held); });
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

}  // namespace
