#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "link/box_records.h"
#include "link/kestrin_box.h"
#include "link/libusb_bulk_transport.h"
#include "tests/link/box_fixture.h"
#include "tests/umockdev/emulated_bench.h"

// The box's link through the real libusb against a box that keeps USB's rules at the
// kernel's usbfs interface: replies of whole 64-byte packets, a zero-length packet only where
// a test asks for one, a box IN buffer that outlives a closed handle.
namespace {

using emulated::EmulatedBench;

std::vector<std::uint8_t> Image(std::size_t length) {
    std::vector<std::uint8_t> v(length);
    for (std::size_t i = 0; i < length; ++i) v[i] = static_cast<std::uint8_t>(i * 7 + i / 64);
    return v;
}

long Count(const std::vector<std::string>& trace, const std::string& text) {
    return std::count(trace.begin(), trace.end(), text);
}

sim::SimBoxConfig WireBox(bool zeroLengthPackets, sim::BusState state = sim::BusState::Application) {
    sim::SimBoxConfig config = EmulatedBench::Box(state);
    config.zeroLengthPackets = zeroLengthPackets;
    return config;
}

struct Link {
    explicit Link(sim::SimBoxConfig config) : bench(config) {
        EXPECT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
    }

    EmulatedBench bench;
    LibusbBulkTransport usb;
    sim::SimClock clock;
    sim::SimHidBox noHid{clock, EmulatedBench::NoHid()};
    KestrinBox box{usb, noHid};
};

class LibusbWire : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { g_Readings.reset(); }
};

// Every read ends as its reply is in: the only reads that wait for their time-out are the
// open's drain and the screen start's leftover check, which find the box silent.
TEST_P(LibusbWire, InformationStateAndTelemetryEachEndAsTheReplyIsIn) {
    Link l(WireBox(GetParam()));
    l.bench.usb().instrument().setStateField(state_record::kSetVoltage, 2, 12345);
    l.bench.usb().instrument().setTelemetryField(telemetry_record::kMeasVoltage, 2, 5010);
    ASSERT_TRUE(l.box.OpenBulkLink(true));
    ASSERT_EQ(l.box.SysGetInfo(), 0);
    EXPECT_EQ(l.box.BoxInfo().BlockSize(), 1024);
    for (int poll = 0; poll < 20; ++poll) ASSERT_EQ(l.box.TryReadScreen(), KestrinBox::PollResult::Read) << poll;
    l.box.SysReadScreen(true);
    EXPECT_EQ(g_SetVoltage.load(), 12345);
    EXPECT_EQ(g_MeasVoltage.load(), 5010);
    const auto trace = l.bench.usb().traceTexts();
    EXPECT_EQ(Count(trace, "IN timeout"), 2) << "the open's drain and the screen start's check only";
    EXPECT_EQ(Count(trace, "IN 192"), 21);
    EXPECT_EQ(Count(trace, "IN 128"), 1);
}

TEST_P(LibusbWire, AFourBlockDownloadMovesItsProgressBlockByBlock) {
    Link l(WireBox(GetParam(), sim::BusState::BootLoader));
    ASSERT_TRUE(l.box.OpenBulkLink(true));
    ASSERT_EQ(l.box.SysGetInfo(), 0);
    const std::vector<std::uint8_t> data = Image(4096);
    box_testing::RecordingProgress progress;
    ASSERT_EQ(l.box.SysDownload("APP", data.data(), 4096, &progress), 4096);
    EXPECT_EQ(progress.calls(), (std::vector<std::string>{"range 0..14", "pos 0", "pos 10", "pos 11", "pos 12",
                                                          "pos 13", "pos 14"}));
    EXPECT_EQ(l.bench.usb().downloaded(), data);
    EXPECT_EQ(Count(l.bench.usb().traceTexts(), "IN timeout"), 1);
}

INSTANTIATE_TEST_SUITE_P(ZeroLengthPackets, LibusbWire, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Sent" : "NotSent"; });

TEST_F(LibusbWire, AReplyAnEarlierClientLeftUnreadIsDrainedOnOpen) {
    Link l(WireBox(false));
    {
        // A client killed between a poll and its read.
        LibusbBulkTransport earlier;
        ASSERT_TRUE(earlier.init());
        ASSERT_EQ(earlier.open(box_usb::kVendorId, box_usb::kApplicationProduct), 0);
        ASSERT_EQ(earlier.claimInterface(0), 0);
        const auto packet = BuildBulkPacket({kTagSys, sys_command::kTelemetry});
        ASSERT_EQ(earlier.bulkOut(0x01, packet.data(), 64, 1000), 64);
        earlier.close();
    }
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return l.bench.usb().pendingInBytes() == 192; }));
    ASSERT_TRUE(l.box.OpenBulkLink(true));
    ASSERT_EQ(l.box.SysGetInfo(), 0);
    EXPECT_EQ(l.box.BoxInfo().Mode(), 1);
    EXPECT_EQ(l.box.BoxInfo().BlockSize(), 1024) << "its own reply, not the old telemetry";
}

// A client killed while its read waits: the kernel kills its URBs with its file, so the wait
// takes nothing from the next client. Played on the usbfs node itself, as libusb would leave it.
TEST_F(LibusbWire, AClientKilledWhileItsReadWaitsLeavesNothingWaitingForTheNext) {
    sim::SimBoxConfig config = WireBox(false);
    // Late enough that the read still waits when its file closes, and well inside the open's
    // drain, which must find the reply.
    config.replyDelayMs = KestrinBox::kDrainQuietMs / 2;
    Link l(config);
    {
        const int fd = open(l.bench.usbNode().c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0) << l.bench.usbNode();
        unsigned int interface = 0;
        ASSERT_EQ(ioctl(fd, USBDEVFS_CLAIMINTERFACE, &interface), 0);
        auto poll = BuildBulkPacket({kTagSys, sys_command::kTelemetry});
        usbdevfs_urb out{};
        out.type = USBDEVFS_URB_TYPE_BULK;
        out.endpoint = 0x01;
        out.buffer = poll.data();
        out.buffer_length = 64;
        ASSERT_EQ(ioctl(fd, USBDEVFS_SUBMITURB, &out), 0);
        // A read far longer than the record: with no short packet it would wait on for more.
        std::vector<std::uint8_t> buffer(4096);
        usbdevfs_urb in{};
        in.type = USBDEVFS_URB_TYPE_BULK;
        in.endpoint = 0x81;
        in.buffer = buffer.data();
        in.buffer_length = static_cast<int>(buffer.size());
        ASSERT_EQ(ioctl(fd, USBDEVFS_SUBMITURB, &in), 0);
        close(fd);
    }
    ASSERT_TRUE(l.box.OpenBulkLink(true));
    ASSERT_EQ(l.box.SysGetInfo(), 0) << "its reply went to the dead client's read";
    EXPECT_EQ(l.box.BoxInfo().BlockSize(), 1024);
    EXPECT_EQ(l.box.TryReadScreen(), KestrinBox::PollResult::Read);
}

TEST_F(LibusbWire, AReplyFiftyMillisecondsLateIsDrainedAndTheNextCommandGetsItsOwn) {
    Link l(WireBox(false));
    ASSERT_TRUE(l.box.OpenBulkLink(true));
    l.bench.usb().inject({sim::Fault::LateReply, kTagSys, sys_command::kTelemetry});
    EXPECT_EQ(l.box.TryReadScreen(), KestrinBox::PollResult::Failed);
    ASSERT_EQ(l.box.SysGetInfo(), 0);
    EXPECT_EQ(l.box.BoxInfo().BlockSize(), 1024);
    const auto trace = l.bench.usb().traceTexts();
    EXPECT_EQ(Count(trace, "IN 64"), 3) << "the late telemetry came into the drain";
    l.bench.usb().instrument().setTelemetryField(telemetry_record::kMeasVoltage, 2, 4321);
    EXPECT_EQ(l.box.TryReadScreen(), KestrinBox::PollResult::Read);
    EXPECT_EQ(g_MeasVoltage.load(), 4321);
}

TEST_F(LibusbWire, ASlowBoxTakesItsDownloadWhole) {
    sim::SimBoxConfig config = WireBox(false, sim::BusState::BootLoader);
    config.packetDelayMs = 1;
    config.replyDelayMs = 10;
    Link l(config);
    ASSERT_TRUE(l.box.OpenBulkLink(true));
    ASSERT_EQ(l.box.SysGetInfo(), 0);
    const std::vector<std::uint8_t> data = Image(4096);
    ASSERT_EQ(l.box.SysDownload("APP", data.data(), 4096, nullptr), 4096);
    EXPECT_EQ(l.bench.usb().downloaded(), data);
}

}  // namespace
