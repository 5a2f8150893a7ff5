/*
 * Runs a bulk transfer on a second thread inside an OperationScope while the test thread asks for
 * the stop, then checks the transfer's result and the requests the emulated kernel saw. The read
 * cases share one parameterised body; the OUT case has its own test, with a box too slow to take
 * the packet. SUBMITURB shows that a transfer reached the kernel and DISCARDURB that it was taken
 * back, so a stop meant for the wait is asked after the first has been seen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>
#include <vector>

#include "link/box_records.h"
#include "link/kestrin_box.h"
#include "link/libusb_bulk_transport.h"
#include "platform/operation_context.h"
#include "tests/support/watchdog.h"
#include "tests/umockdev/emulated_bench.h"

// The production transport's waits inside an operation, against the box emulated at the
// kernel's usbfs interface: a stop asked by the operation's window ends a wait at once, and
// nothing else changes how a transfer ends.
namespace {

using emulated::EmulatedBench;

constexpr unsigned kLongWaitMs = 60'000;
// Far inside kLongWaitMs: a wait that the stop did not end trips it.
constexpr std::chrono::seconds kWatchdogLimit{20};

enum class Stop { Never, BeforeTheTransfer, DuringTheWait };

struct WaitCase {
    const char* name;
    bool askTelemetry;  // whether the box has a reply to send
    unsigned timeoutMs;
    Stop stop;
    // What bulkIn must return: the reply's byte count, or kTimeout, which stands for a stop as
    // well as for a wait that ran out.
    int result;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

class LibusbTransferStop : public ::testing::TestWithParam<WaitCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
        ASSERT_TRUE(usb.init());
        ASSERT_EQ(usb.open(box_usb::kVendorId, box_usb::kApplicationProduct), 0);
        ASSERT_EQ(usb.claimInterface(0), 0);
    }

    int askTelemetry() {
        const auto packet = BuildBulkPacket({kTagSys, sys_command::kTelemetry});
        return usb.bulkOut(KestrinBox::kEndpointOut, packet.data(), bulk_packet::kSize, 1000);
    }

    // The transfer has reached the kernel: the fixture's open submitted nothing.
    bool submitted() const { return bench.usbRequestsSeen().count("SUBMITURB") > 0; }

    // Declared before the transport, so that the transport is destroyed first, while the emulated
    // box still exists.
    EmulatedBench bench;
    LibusbBulkTransport usb;
};

TEST_P(LibusbTransferStop, AReadInAnOperationEndsAsBeforeOrAtOnceOnAStop) {
    const WaitCase& c = GetParam();
    testing_support::Watchdog watchdog(c.name, kWatchdogLimit);
    if (c.askTelemetry) {
        ASSERT_EQ(askTelemetry(), static_cast<int>(bulk_packet::kSize));
    }
    platform::OperationContext operation;
    if (c.stop == Stop::BeforeTheTransfer) operation.requestStop();
    // The scope is opened on the thread that makes the transfer. Should an assertion below return
    // early, the future's destructor still waits for that thread before `operation`, which the
    // lambda refers to, is destroyed.
    auto read = std::async(std::launch::async, [&] {
        platform::OperationScope scope(operation);
        std::vector<std::uint8_t> buffer(telemetry_record::kSize);
        return usb.bulkIn(KestrinBox::kEndpointIn, buffer.data(), static_cast<int>(buffer.size()), c.timeoutMs);
    });
    if (c.stop == Stop::DuringTheWait) {
        // Without this wait the stop could overtake the submission, and the case would turn into
        // BeforeTheTransfer, with no DISCARDURB to find.
        ASSERT_TRUE(EmulatedBench::WaitFor([&] { return submitted(); }));
        operation.requestStop();
    }
    EXPECT_EQ(read.get(), c.result);
    if (c.stop == Stop::BeforeTheTransfer) {
        EXPECT_FALSE(submitted()) << "a stopped operation starts no transfer";
    } else if (c.result < 0) {
        EXPECT_TRUE(bench.usbRequestsSeen().count("DISCARDURB")) << "libusb took its waiting read back";
    }

    // Whatever the read left behind at the kernel would take this reply.
    ASSERT_EQ(askTelemetry(), static_cast<int>(bulk_packet::kSize));
    std::vector<std::uint8_t> buffer(telemetry_record::kSize);
    EXPECT_EQ(usb.bulkIn(KestrinBox::kEndpointIn, buffer.data(), static_cast<int>(buffer.size()), 5000),
              static_cast<int>(telemetry_record::kSize));
}

// The 300 ms case is the plain time-out, with no stop asked. The two stop cases allow 60 s, so a
// kTimeout inside the watchdog's 20 s comes from the stop.
INSTANTIATE_TEST_SUITE_P(
    Waits, LibusbTransferStop,
    ::testing::Values(
        WaitCase{"AReplyThatComes", true, 5000, Stop::Never, static_cast<int>(telemetry_record::kSize)},
        WaitCase{"AReplyThatNeverComes", false, 300, Stop::Never, usb_result::kTimeout},
        WaitCase{"AStopDuringTheWait", false, kLongWaitMs, Stop::DuringTheWait, usb_result::kTimeout},
        WaitCase{"AStopBeforeTheRead", false, kLongWaitMs, Stop::BeforeTheTransfer, usb_result::kTimeout}),
    [](const ::testing::TestParamInfo<WaitCase>& p) { return p.param.name; });

TEST(LibusbTransferStopOut, AStopEndsAPacketTheBoxIsSlowToTake) {
    sim::SimBoxConfig config = EmulatedBench::Box();
    // The box would take the packet after 60 s, which leaves the OUT transfer waiting at the
    // kernel when the stop is asked.
    config.packetDelayMs = kLongWaitMs;
    EmulatedBench bench(config);
    ASSERT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
    LibusbBulkTransport usb;
    ASSERT_TRUE(usb.init());
    ASSERT_EQ(usb.open(box_usb::kVendorId, box_usb::kApplicationProduct), 0);
    ASSERT_EQ(usb.claimInterface(0), 0);
    testing_support::Watchdog watchdog("a stopped OUT transfer", kWatchdogLimit);
    platform::OperationContext operation;
    auto send = std::async(std::launch::async, [&] {
        platform::OperationScope scope(operation);
        const auto packet = BuildBulkPacket({kTagSys, sys_command::kTelemetry});
        return usb.bulkOut(KestrinBox::kEndpointOut, packet.data(), bulk_packet::kSize, kLongWaitMs);
    });
    ASSERT_TRUE(EmulatedBench::WaitFor([&] { return bench.usbRequestsSeen().count("SUBMITURB") > 0; }));
    operation.requestStop();
    EXPECT_EQ(send.get(), usb_result::kTimeout);
    EXPECT_TRUE(bench.usbRequestsSeen().count("DISCARDURB"));
    EXPECT_TRUE(bench.usb().traceTexts().empty()) << "the box never took the packet";
}

}  // namespace
