#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "link/chid_device.h"
#include "link/hid_records.h"
#include "link/hidraw_transport.h"
#include "link/kestrin_box.h"
#include "platform/box_device_watchers.h"
#include "platform/hidraw_watcher.h"
#include "platform/operation_context.h"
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

// The same short-reply and pending-stop cases over the hidraw transport against the emulated
// node and over the simulated box's own connection, which must keep hidraw's rules: a report
// cut short comes with the bytes it brought, and a pending stop changes nothing of what the
// connection sends, what ends a read or the codes it gives. Only the channel's waits see a stop.
enum class HidPath { Hidraw, Simulated };

class HidrawAndSimAgree : public ::testing::TestWithParam<HidPath> {
protected:
    void SetUp() override {
        const sim::SimHidConfig config = EmulatedBench::Hid(box_mode::kApplication);
        if (GetParam() == HidPath::Hidraw) {
            bench.emplace(EmulatedBench::Box(sim::BusState::Absent), config);
            // The testbed, once made, is what the preload shows.
            ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
            hidBox = &bench->hid();
            transport = &hidraw;
        } else {
            simulated.emplace(clock, config);
            hidBox = simulated.operator->();
            transport = simulated.operator->();
        }
    }

    std::unique_ptr<HidConnection> openBox() {
        for (const HidInterfaceInfo& info : transport->enumerate()) {
            if (CHIDDevice::IsAcceptedIdentity(info.vendorId, info.productId)) return transport->open(info.path);
        }
        return nullptr;
    }

    sim::SimClock clock;
    std::optional<EmulatedBench> bench;
    std::optional<sim::SimHidBox> simulated;
    HidrawTransport hidraw;
    sim::SimHidBox* hidBox = nullptr;
    HidTransport* transport = nullptr;
};

std::array<std::uint8_t, hid_report::kSize> CommandReport(std::uint8_t command) {
    std::array<std::uint8_t, hid_report::kSize> r{};
    r[hid_report::kId] = hid_report::kReportId;
    r[hid_report::kCommand] = command;
    return r;
}

// Reads until a report comes or the wait is over: the simulated connection gives up sooner.
int ReadReport(HidConnection& connection, std::uint8_t* buffer, std::size_t length, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const int got = connection.read(buffer, length, timeoutMs);
        if (got != 0 || std::chrono::steady_clock::now() >= end) return got;
    }
}

TEST_P(HidrawAndSimAgree, OnTheConnection) {
    const std::unique_ptr<HidConnection> connection = openBox();
    ASSERT_TRUE(connection);
    const auto hello = CommandReport(hid_command::kHello);
    std::array<std::uint8_t, hid_report::kSize> in{};

    hidBox->inject({HidFault::ShortReply, hid_command::kHello});
    EXPECT_EQ(connection->write(hello.data(), hello.size(), 1000), 64);
    in.fill(0xEE);
    EXPECT_EQ(ReadReport(*connection, in.data(), in.size(), 1000), 4) << "the bytes the box sent, no more";
    EXPECT_EQ((std::vector<std::uint8_t>(in.begin(), in.begin() + 5)),
              (std::vector<std::uint8_t>{hid_report::kReportId, 0, 0, 0, 0xEE}))
        << "nothing written past them";

    platform::OperationContext operation;
    const platform::OperationScope scope(operation);
    operation.requestStop();
    EXPECT_EQ(connection->write(hello.data(), hello.size(), 1000), 64) << "a pending stop still sends the report";
    EXPECT_EQ(ReadReport(*connection, in.data(), in.size(), 1000), 64) << "and the reply still ends the read";
    EXPECT_EQ(in[1 + hid_reply::kData], box_mode::kApplication);
    EXPECT_EQ(connection->read(in.data(), in.size(), 20), 0) << "with nothing sent the read ends as a time-out";
    EXPECT_EQ(hidBox->commands(), (std::vector<std::string>{"hello", "hello"}));
}

TEST_P(HidrawAndSimAgree, ThroughTheChannel) {
    sim::SimBox noBulk{clock, EmulatedBench::Box(sim::BusState::Absent)};
    box_testing::LinkEvents texts;
    KestrinBox channel(noBulk, *transport);
    texts.attach(channel);
    ASSERT_EQ(channel.HidConnect(), box_mode::kApplication);
    std::array<std::uint32_t, 16> pixels{};

    hidBox->inject({HidFault::ShortReply, hid_command::kReadLcd});
    EXPECT_FALSE(channel.HidReadLcd(100, 0, pixels)) << "a reply cut before the pixels";
    ASSERT_FALSE(texts.texts().empty());
    EXPECT_EQ(texts.texts().back(), "Response of BOX_CMD_ReadLCD comand error!");
    ASSERT_TRUE(channel.HidReadLcd(100, 0, pixels));
    EXPECT_EQ(pixels[0], box_testing::FirstLcdPixelOf(100));

    platform::OperationContext operation;
    {
        const platform::OperationScope scope(operation);
        operation.requestStop();
        std::uint8_t reply[hid_reply::kSize];
        EXPECT_TRUE(channel.HidSendCommand(hid_command::kReadLcd, 200, 0, false)) << "a pending stop still sends";
        // The wait gives up on the stop, unless the reply was in before it looked: either way
        // the next command must take its own reply.
        channel.HidWaitReport(reply, 1000);
    }
    ASSERT_TRUE(channel.HidReadLcd(300, 0, pixels));
    EXPECT_EQ(pixels[0], box_testing::FirstLcdPixelOf(300)) << "its own reply, not the one the stop gave up on";
    channel.HidClose();
}

INSTANTIATE_TEST_SUITE_P(Paths, HidrawAndSimAgree, ::testing::Values(HidPath::Hidraw, HidPath::Simulated),
                         [](const ::testing::TestParamInfo<HidPath>& path) {
                             return path.param == HidPath::Hidraw ? "Hidraw" : "Simulated";
                         });

}  // namespace
