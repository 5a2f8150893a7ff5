#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>

#include "link/chid_device.h"
#include "link/hid_records.h"
#include "link/hidraw_transport.h"
#include "link/kestrin_box.h"
#include "platform/box_device_watchers.h"
#include "platform/hidraw_watcher.h"
#include "tests/link/box_fixture.h"
#include "tests/umockdev/emulated_bench.h"
#include "tests/umockdev/recording_sink.h"

namespace {

using emulated::EmulatedBench;
using emulated::HidInterfaces;
using emulated::RecordingSink;
using platform::DeviceEvent;
using sim::HidFault;


// The first payload byte of each asynchronous report the reader handed on, in order.
std::vector<std::uint8_t> FirstBytes(const box_testing::LinkEvents& events) {
    std::vector<std::uint8_t> bytes;
    for (const auto& report : events.reports()) bytes.push_back(report.size() > 2 ? report[2] : 0);
    return bytes;
}

// The box's HID channel through the real hidraw transport (and the hidraw watcher), against
// the box emulated at the kernel's hidraw and uevent interfaces.
class HidChannel : public ::testing::Test {
protected:
    explicit HidChannel(HidInterfaces interfaces = HidInterfaces::ChannelOnly)
        : bench(EmulatedBench::Box(sim::BusState::Absent), EmulatedBench::Hid(box_mode::kApplication), interfaces) {}

    void SetUp() override { ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper"; }

    EmulatedBench bench;
    HidrawTransport hid;
    sim::SimClock clock;
    sim::SimBox noBulk{clock, EmulatedBench::Box(sim::BusState::Absent)};
    box_testing::LinkEvents events;  // outlives the box's reader
    KestrinBox box{noBulk, hid};
};

class HidChannelBehindAKeyboard : public HidChannel {
protected:
    HidChannelBehindAKeyboard() : HidChannel(HidInterfaces::KeyboardFirst) {}
};

TEST_F(HidChannel, PullingTheBoxEndsTheReaderAndIsADeparture) {
    RecordingSink sink;
    platform::HidrawWatcher watcher(sink);
    ASSERT_TRUE(watcher.start());
    ASSERT_EQ(box.HidConnect(), 1);

    bench.hid().unplug();
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return !box.IsHidConnected(); })) << "the reader saw the box leave";
    ASSERT_TRUE(sink.waitFor(1));
    EXPECT_FALSE(box.HidSendCommand(hid_command::kHello, 0, 0, false));

    bench.hid().plugIn();
    ASSERT_TRUE(sink.waitFor(2));
    watcher.stop();
    EXPECT_EQ(sink.events(), (std::vector<DeviceEvent>{{false, hid_usb::kVendorId, hid_usb::kFamilyProduct, true},
                                                       {true, hid_usb::kVendorId, hid_usb::kFamilyProduct, true}}));
    box.HidClose();
    EXPECT_EQ(box.HidConnect(), 1) << "the returned box connects again";
}

// The program watches both: libusb may report the USB device before its hidraw node can be
// opened, so the node's own arrival is what the windows connect on. Two departures show both
// watchers run; libusb's own arrival of this emulated device can come late under a sanitizer.
TEST_F(HidChannel, TheProgramsWatchersReportTheUsbDeviceAndItsNode) {
    RecordingSink sink;
    platform::BoxDeviceWatchers watchers(sink);
    watchers.start();
    const DeviceEvent usbLeft{false, hid_usb::kVendorId, hid_usb::kFamilyProduct, false};
    const DeviceEvent nodeLeft{false, hid_usb::kVendorId, hid_usb::kFamilyProduct, true};
    const DeviceEvent nodeArrived{true, hid_usb::kVendorId, hid_usb::kFamilyProduct, true};
    bench.hid().unplug();
    ASSERT_TRUE(sink.waitFor(2)) << "the USB device and its node, gone";
    bench.hid().plugIn();
    // The node and the USB device come back in either order.
    ASSERT_TRUE(EmulatedBench::WaitFor([&] {
        const std::vector<DeviceEvent> seen = sink.events();
        return std::count(seen.begin(), seen.end(), nodeArrived) >= 1;
    })) << "the node back";
    watchers.stop();
    const std::vector<DeviceEvent> seen = sink.events();
    EXPECT_EQ(std::count(seen.begin(), seen.begin() + 2, usbLeft), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.begin() + 2, nodeLeft), 1);
    EXPECT_TRUE(EmulatedBench::WaitFor([&] { return box.HidConnect() == 1; })) << "the returned box connects";
}

// Reads and failing writes on one node from two threads, then both failing once the box is
// pulled; the sanitizer builds check that they share nothing unguarded.
TEST_F(HidChannel, AReaderAndAWriterWhoseCallsFailRunAtOnce) {
    constexpr int kWrites = 200;
    constexpr int kReports = 40;
    events.attach(box);
    ASSERT_EQ(box.HidConnect(), 1);
    for (int i = 0; i < kWrites; ++i) bench.hid().inject({HidFault::WriteFails, hid_command::kReadings, i});

    std::atomic<int> failed{0};
    const auto writeAll = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (!box.HidSendCommand(hid_command::kReadings, 0, 0, false)) ++failed;
        }
    };
    std::thread writer(writeAll, kWrites);
    for (int i = 0; i < kReports; ++i) bench.hid().pushAsync({static_cast<std::uint8_t>(i)});
    writer.join();
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return events.reports().size() >= kReports; }));
    EXPECT_EQ(failed.load(), kWrites);
    std::vector<std::uint8_t> expected(kReports);
    for (int i = 0; i < kReports; ++i) expected[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(FirstBytes(events), expected);

    failed = 0;
    bench.hid().unplug();
    std::thread lateWriter(writeAll, kWrites);
    lateWriter.join();
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return !box.IsHidConnected(); }));
    EXPECT_EQ(failed.load(), kWrites) << "no write reaches a box that left";
}

TEST_F(HidChannel, AWriteTheBoxDoesNotTakeInTimeIsATimeout) {
    CHIDDevice device(hid);
    ASSERT_EQ(device.Open(0, 0), kHidOk);
    bench.hid().inject({HidFault::WriteTimesOut, hid_command::kHello});
    std::array<std::uint8_t, hid_report::kSize> hello{};
    hello[hid_report::kId] = hid_report::kReportId;
    hello[hid_report::kCommand] = hid_command::kHello;
    EXPECT_EQ(device.Write(hello.data(), hello.size()), kHidTimeout);
    EXPECT_EQ(device.Write(hello.data(), hello.size()), kHidOk);
    EXPECT_EQ(device.IsOpen(), 1) << "a time-out is no departure";
    EXPECT_EQ(bench.hid().commands(), (std::vector<std::string>{"hello"}));
}

// Reports the box sends while nobody reads wait in the kernel's queue; those that find it full
// are lost, and the ones kept come out one a read, in order.
TEST_F(HidChannel, UnreadReportsAreKeptUpToTheKernelsQueue) {
    constexpr int kSent = 100;
    CHIDDevice device(hid);
    ASSERT_EQ(device.Open(0, 0), kHidOk);
    for (int i = 0; i < kSent; ++i) bench.hid().pushAsync({static_cast<std::uint8_t>(i)});
    const std::size_t kept = emulated::HidrawHandler::kQueuedReports;
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return bench.hidReportsDropped() == kSent - kept; }));

    std::vector<std::uint8_t> firstBytes;
    std::array<std::uint8_t, hid_report::kSize> report{};
    std::size_t got = 0;
    while (device.ReadWithin(report.data(), report.size(), 1, got, 0) == kHidOk) firstBytes.push_back(report[2]);
    std::vector<std::uint8_t> expected(kept);
    for (std::size_t i = 0; i < kept; ++i) expected[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(firstBytes, expected);
}

TEST_F(HidChannelBehindAKeyboard, TheChannelOnTheSecondInterfaceIsFoundAndOpened) {
    const std::vector<HidInterfaceInfo> interfaces = hid.enumerate();
    ASSERT_EQ(interfaces.size(), 2u);
    EXPECT_EQ(interfaces[0].interfaceNumber, 0);
    EXPECT_EQ(interfaces[0].usagePage, 0x0001) << "generic desktop: the keyboard";
    EXPECT_EQ(interfaces[1].interfaceNumber, 1);
    EXPECT_EQ(interfaces[1].usagePage, 0xFF00) << "vendor: the channel";
    for (const HidInterfaceInfo& info : interfaces) {
        EXPECT_EQ(info.vendorId, hid_usb::kVendorId);
        EXPECT_EQ(info.productId, hid_usb::kFamilyProduct);
    }

    ASSERT_EQ(box.HidConnect(), 1);
    EXPECT_TRUE(box.HidGetBoxInfo());
    EXPECT_EQ(box.BoxType(), 0x113u);
}

}  // namespace
