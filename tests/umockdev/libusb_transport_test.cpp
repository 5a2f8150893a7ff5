/*
 * Drives the production bulk transport, alone and beneath KestrinBox, through listing, polling,
 * downloads, mode changes, unplugging, a lost reply and a busy claim. The fixture puts the box on
 * the bus in the state its constructor is given. Commands pass from the box object through the
 * transport to the bench, and the tests read their effect back from the bench's trace, its
 * downloaded bytes, the global readings and the requests seen at the kernel's side. Once the box
 * has left the bus, a test waits for it to show again and reopens the link before it goes on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "link/box_records.h"
#include "link/bulk_link_opening.h"
#include "link/kestrin_box.h"
#include "link/libusb_bulk_transport.h"
#include "tests/link/box_fixture.h"
#include "tests/support/recording_services.h"
#include "tests/umockdev/emulated_bench.h"

namespace {

using emulated::EmulatedBench;

using box_usb::kApplicationProduct;
using box_usb::kBootLoaderProduct;
using box_usb::kVendorId;

// The i / 256 term keeps the 256-byte stretches apart; i * 31 alone repeats every 256 bytes, and
// swapped blocks would compare equal. Byte 0 is 0, byte 256 is the low byte of 7936 + 1, which is
// 1, and byte 1024 is 4.
std::vector<std::uint8_t> Image(std::size_t length) {
    std::vector<std::uint8_t> v(length);
    for (std::size_t i = 0; i < length; ++i) v[i] = static_cast<std::uint8_t>(i * 31 + i / 256);
    return v;
}

// The production bulk transport and the box's link over it, against the box emulated at the
// kernel's usbfs interface.
class LibusbTransport : public ::testing::Test {
protected:
    explicit LibusbTransport(sim::BusState state = sim::BusState::Application) : bench(EmulatedBench::Box(state)) {}

    void SetUp() override {
        ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
        // The readings are global, so a value polled by an earlier test could otherwise satisfy
        // this one.
        g_Readings.reset();
    }

    bool shown(std::uint16_t product) {
        // Product 0 stands for no box on the bus, which is how the tests wait for an unplug to be
        // seen.
        return EmulatedBench::WaitFor([&] { return bench.usbProductShown() == product; });
    }
    // Whether the box left since `departures` were counted.
    bool leftSince(std::size_t departures) {
        // Take the count before the command that sends the box away. A box that leaves and returns
        // between two looks at the product would go unnoticed there, but it still raises the
        // count.
        return EmulatedBench::WaitFor([&] { return bench.usbDepartures() > departures; });
    }

    // The order of these members matters: noHid is built from clock, and box from usb and noHid,
    // so each has to follow what it is built from.
    EmulatedBench bench;
    LibusbBulkTransport usb;
    sim::SimClock clock;
    sim::SimHidBox noHid{clock, EmulatedBench::NoHid()};
    KestrinBox box{usb, noHid};
};

class LibusbTransportInBootLoader : public LibusbTransport {
protected:
    LibusbTransportInBootLoader() : LibusbTransport(sim::BusState::BootLoader) {}
};

TEST_F(LibusbTransport, ListsTheBoxWithItsDescriptorsSpeedAndStrings) {
    ASSERT_TRUE(usb.init());
    const int count = usb.getDeviceList();
    ASSERT_GE(count, 1);
    // The count is one past the last index and so stands for "not found" until the loop meets the
    // vendor.
    std::size_t found = static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        if (usb.deviceDescriptor(i) && usb.deviceDescriptor(i)->vendorId == kVendorId) found = i;
    }
    ASSERT_LT(found, static_cast<std::size_t>(count));
    const UsbDeviceDescriptor d = *usb.deviceDescriptor(found);
    EXPECT_EQ(d.productId, kApplicationProduct);
    EXPECT_EQ(d.configurationCount, 1);
    EXPECT_EQ(usb.deviceSpeed(found), UsbSpeed::Full);
    EXPECT_TRUE(usb.readConfigDescriptor(found, 0));
    // The box has one configuration, at index 0, so index 1 must fail.
    EXPECT_FALSE(usb.readConfigDescriptor(found, 1));
    const std::optional<UsbDeviceStrings> strings = usb.deviceStrings(found);
    ASSERT_TRUE(strings);
    EXPECT_EQ(strings->manufacturer, "Kestrin");
    EXPECT_EQ(strings->product, "Adapter box");
    usb.freeDeviceList();
}

TEST_F(LibusbTransport, OpensClaimsReadsTheInformationAndPollsStateAndTelemetry) {
    ASSERT_TRUE(box.OpenBulkLink(true));
    ASSERT_EQ(box.SysGetInfo(), 0);
    EXPECT_TRUE(box.IsBulkReady());
    EXPECT_EQ(box.BoxInfo().Mode(), 1);
    EXPECT_EQ(box.BoxInfo().DeviceId(), 0x341F);
    EXPECT_EQ(box.BoxInfo().BlockSize(), 1024);

    bench.usb().instrument().setStateField(state_record::kSetVoltage, 2, 12345);
    bench.usb().instrument().setTelemetryField(telemetry_record::kMeasVoltage, 2, 5010);
    // With true the poll fetches the state record as well as the telemetry, and the trace below
    // must show each read once.
    ASSERT_EQ(box.SysReadScreen(true), 0);
    EXPECT_EQ(g_SetVoltage.load(), 12345);
    EXPECT_EQ(g_MeasVoltage.load(), 5010);
    const std::vector<std::string> trace = bench.usb().traceTexts();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "IN 128"), 1) << "the state record";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "IN 192"), 1) << "the telemetry record";

    const std::set<std::string> seen = bench.usbRequestsSeen();
    for (const char* request : {"GET_CAPABILITIES", "CLAIMINTERFACE", "SUBMITURB", "REAPURBNDELAY"}) {
        EXPECT_TRUE(seen.count(request)) << request;
    }
}

TEST_F(LibusbTransportInBootLoader, DownloadsEveryBlockWithItsProgress) {
    ASSERT_TRUE(box.OpenBulkLink(true));
    ASSERT_EQ(box.SysGetInfo(), 0);
    EXPECT_EQ(box.BoxInfo().Mode(), 0);
    const std::vector<std::uint8_t> data = Image(4096);
    box_testing::RecordingProgress progress;
    ASSERT_EQ(box.SysDownload("APP", data.data(), 4096, &progress), 4096);
    // 4096 bytes are four blocks of 1024, so the range ends at 10 + 4 = 14: position 10 is the
    // base, and 11 to 14 count the blocks.
    EXPECT_EQ(progress.calls(), (std::vector<std::string>{"range 0..14", "pos 0", "pos 10", "pos 11", "pos 12",
                                                          "pos 13", "pos 14"}));
    EXPECT_EQ(bench.usb().downloaded(), data);
}

TEST_F(LibusbTransport, EnterBootLoaderAndResetTakeTheBoxOffTheBusAndBack) {
    ASSERT_TRUE(box.OpenBulkLink(true));
    ASSERT_EQ(box.SysGetInfo(), 0);
    // Counted before the command, since the box may be gone by the time SysEnterIap returns.
    const std::size_t beforeIap = bench.usbDepartures();
    ASSERT_EQ(box.SysEnterIap(), 0);
    ASSERT_TRUE(leftSince(beforeIap)) << "the box left";
    ASSERT_TRUE(shown(kBootLoaderProduct)) << "and came back as its boot loader";
    // The open link belongs to the device that left the bus, so it is let go before the new
    // arrival is opened.
    box.OpenBulkLink(false);
    ASSERT_TRUE(box.OpenBulkLink(true));
    ASSERT_EQ(box.SysGetInfo(), 0);
    EXPECT_EQ(box.BoxInfo().Mode(), 0);

    const std::size_t beforeReset = bench.usbDepartures();
    ASSERT_EQ(box.SysReset(), 0);
    ASSERT_TRUE(leftSince(beforeReset));
    ASSERT_TRUE(shown(kApplicationProduct));
    box.OpenBulkLink(false);
    ASSERT_TRUE(box.OpenBulkLink(true));
    ASSERT_EQ(box.SysGetInfo(), 0);
    EXPECT_EQ(box.BoxInfo().Mode(), 1);
}

TEST_F(LibusbTransportInBootLoader, AnUnplugDuringADownloadFailsItAndTheReplugWorks) {
    ASSERT_TRUE(box.OpenBulkLink(true));
    ASSERT_EQ(box.SysGetInfo(), 0);
    bench.usb().inject({sim::Fault::UnplugInDownload, 0, 0, false, 20});
    const std::vector<std::uint8_t> data = Image(4096);
    // A download cut short returns a negative code, not the number of bytes sent so far. The
    // progress pointer may be null, as it is here.
    EXPECT_EQ(box.SysDownload("APP", data.data(), 4096, nullptr), -2);
    ASSERT_TRUE(shown(0));
    EXPECT_EQ(box.SysGetInfo(), usb_result::kNoDevice);

    bench.usb().plugIn(sim::BusState::BootLoader);
    ASSERT_TRUE(shown(kBootLoaderProduct));
    box.OpenBulkLink(false);
    ASSERT_TRUE(box.OpenBulkLink(true));
    ASSERT_EQ(box.SysGetInfo(), 0);
    EXPECT_EQ(box.SysDownload("APP", data.data(), 4096, nullptr), 4096);
}

TEST_F(LibusbTransport, ATelemetryReplyThatNeverComesTimesOutAndTheNextPollWorks) {
    ASSERT_TRUE(box.OpenBulkLink(true));
    bench.usb().instrument().setTelemetryField(telemetry_record::kMeasVoltage, 2, 4321);
    // The fault takes one telemetry command: the second poll below succeeds with nothing reset in
    // between.
    bench.usb().inject({sim::Fault::Timeout, kTagSys, sys_command::kTelemetry});
    box.SysReadScreen(false);
    // SetUp cleared the reading and the box already holds 4321, so any other value shows that the
    // reply did not arrive.
    EXPECT_NE(g_MeasVoltage.load(), 4321);
    EXPECT_TRUE(bench.usbRequestsSeen().count("DISCARDURB")) << "libusb took its waiting read back";
    box.SysReadScreen(false);
    EXPECT_EQ(g_MeasVoltage.load(), 4321);
}

TEST_F(LibusbTransport, AReadWaitingWhenTheCableIsPulledEndsWithNoDevice) {
    ASSERT_TRUE(usb.init());
    ASSERT_EQ(usb.open(kVendorId, kApplicationProduct), 0);
    ASSERT_EQ(usb.claimInterface(0), 0);
    // Nothing was asked, so the read waits at the kernel until the device goes.
    auto read = std::async(std::launch::async, [&] {
        std::vector<std::uint8_t> buffer(64);
        return usb.bulkIn(0x81, buffer.data(), 64, 10000);
    });
    EXPECT_TRUE(EmulatedBench::WaitFor([&] { return bench.usbRequestsSeen().count("SUBMITURB") > 0; }));
    // Pulled only after the read was looked for at the kernel; an earlier unplug would test a
    // refused submission instead of a wait that is broken off. The read's own limit is 10 s and
    // would give a time-out, not kNoDevice.
    bench.usb().unplug();
    EXPECT_EQ(read.get(), usb_result::kNoDevice);
    EXPECT_EQ(usb.bulkOut(0x01, std::vector<std::uint8_t>(64).data(), 64, 1000), usb_result::kNoDevice);
    usb.close();

    bench.usb().plugIn();
    ASSERT_TRUE(shown(kApplicationProduct));
    ASSERT_EQ(usb.open(kVendorId, kApplicationProduct), 0);
    EXPECT_EQ(usb.claimInterface(0), 0);
}

TEST_F(LibusbTransport, ClaimsRefusedBusyRightAfterTheArrivalAreTakenOnTheNextTry) {
    // The refusals apply to an arrival, so the box has to leave and come back after the fault is
    // set.
    bench.usb().unplug();
    ASSERT_TRUE(shown(0));
    bench.usb().inject({.fault = sim::Fault::RefusedAfterArrival, .refusals = 2, .code = usb_result::kBusy});
    bench.usb().plugIn();
    ASSERT_TRUE(shown(kApplicationProduct));

    ASSERT_TRUE(usb.init());
    EXPECT_EQ(usb.open(kVendorId, kBootLoaderProduct), usb_result::kNotFound) << "no such device listed";
    ASSERT_EQ(usb.open(kVendorId, kApplicationProduct), 0);
    EXPECT_EQ(usb.claimInterface(0), usb_result::kBusy) << "the first refusal, as libusb reads EBUSY";
    usb.close();

    // It is not passed to the call below, yet it counts that call's pauses, so it must exist
    // beforehand.
    testing_support::RecordingSleeper sleeper;
    std::vector<std::string> lines;
    UsbAccessNotice notice([&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(OpenBulkLinkAfterArrival(box, notice)) << "the second refusal, then the claim";
    // Of the two refusals, the direct claim above used one and the first try here uses the other,
    // so exactly one pause comes before the claim that succeeds.
    EXPECT_EQ(sleeper.sleeps().size(), 1u);
    ASSERT_EQ(box.SysGetInfo(), 0);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
