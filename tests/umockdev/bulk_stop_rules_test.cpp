#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/box_records.h"
#include "link/kestrin_box.h"
#include "link/libusb_bulk_transport.h"
#include "platform/operation_context.h"
#include "sim/sim_box.h"
#include "sim/sim_clock.h"
#include "tests/umockdev/emulated_bench.h"

// The simulated bulk transport and libusb's against the box emulated at the kernel's usbfs
// interface, on the thread of an operation asked to stop: each case must end alike over both,
// or the step matrices that run over sim/ see a kinder box than users have.
namespace {

using emulated::EmulatedBench;

// One open, claimed transport in front of a box that runs its application, and what that box
// has been sent.
struct Carrier {
    virtual ~Carrier() = default;
    virtual BulkTransport& usb() = 0;
    virtual std::vector<std::string> boxSaw() = 0;
};

struct SimCarrier final : Carrier {
    SimCarrier() {
        EXPECT_EQ(box.open(box_usb::kVendorId, box_usb::kApplicationProduct), 0);
        EXPECT_EQ(box.claimInterface(0), 0);
    }
    BulkTransport& usb() override { return box; }
    std::vector<std::string> boxSaw() override { return box.traceTexts(); }

    sim::SimClock clock;
    sim::SimBox box{clock, sim::SimBoxConfig{}};
};

struct LibusbCarrier final : Carrier {
    LibusbCarrier() {
        EXPECT_TRUE(emulated::Testbed::InMockEnvironment()) << "run under umockdev-wrapper";
        EXPECT_TRUE(transport.init());
        EXPECT_EQ(transport.open(box_usb::kVendorId, box_usb::kApplicationProduct), 0);
        EXPECT_EQ(transport.claimInterface(0), 0);
    }
    BulkTransport& usb() override { return transport; }
    std::vector<std::string> boxSaw() override { return bench.usb().traceTexts(); }

    EmulatedBench bench;
    LibusbBulkTransport transport;
};

constexpr unsigned kTimeoutMs = 2000;

int askTelemetry(BulkTransport& usb) {
    const auto packet = BuildBulkPacket({kTagSys, sys_command::kTelemetry});
    return usb.bulkOut(KestrinBox::kEndpointOut, packet.data(), bulk_packet::kSize, kTimeoutMs);
}

int readTelemetry(BulkTransport& usb) {
    std::vector<std::uint8_t> buffer(telemetry_record::kSize);
    return usb.bulkIn(KestrinBox::kEndpointIn, buffer.data(), static_cast<int>(buffer.size()), kTimeoutMs);
}

// Runs `transfer` on this thread as an operation asked to stop, within an uncut step or not.
int stopped(bool uncut, const std::function<int()>& transfer) {
    platform::OperationContext operation;
    operation.requestStop();
    const platform::OperationScope scope(operation);
    std::optional<platform::UncutStep> hold;
    if (uncut) hold.emplace();
    return transfer();
}

struct StopCase {
    const char* name;
    bool uncut;
    bool stopTheAsk;   // the command packet goes out while the stop is pending
    bool stopTheRead;  // the reply is read while the stop is pending
    int ask;           // what the command's OUT transfer gives
    int read;          // what the reply's IN transfer gives
    bool boxSawAsk;
};

constexpr int kPacket = static_cast<int>(bulk_packet::kSize);
constexpr int kRecord = static_cast<int>(telemetry_record::kSize);

const StopCase kCases[] = {
    {"a stopped command is never sent", false, true, false, usb_result::kTimeout, usb_result::kTimeout, false},
    {"a stopped read takes nothing", false, false, true, kPacket, usb_result::kTimeout, true},
    {"an uncut step is not stopped", true, true, true, kPacket, kRecord, true},
};

enum class Transport { Sim, Libusb };

std::unique_ptr<Carrier> Make(Transport t) {
    if (t == Transport::Sim) return std::make_unique<SimCarrier>();
    return std::make_unique<LibusbCarrier>();
}

class BulkStopRules : public ::testing::TestWithParam<Transport> {};

TEST_P(BulkStopRules, AStopEndsATransferAsLibusbDoes) {
    for (const StopCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Carrier> carrier = Make(GetParam());
        BulkTransport& usb = carrier->usb();
        const auto ask = [&] { return askTelemetry(usb); };
        const auto read = [&] { return readTelemetry(usb); };
        EXPECT_EQ(c.stopTheAsk ? stopped(c.uncut, ask) : ask(), c.ask);
        EXPECT_EQ(c.stopTheRead ? stopped(c.uncut, read) : read(), c.read);
        const std::vector<std::string> saw = carrier->boxSaw();
        EXPECT_EQ(!saw.empty() && saw.front() == "OUT sys " + std::to_string(sys_command::kTelemetry), c.boxSawAsk)
            << ::testing::PrintToString(saw);
        // A reply the stop left in the box is the next read's; none was asked for without a send.
        if (c.boxSawAsk && c.read < 0) {
            EXPECT_EQ(readTelemetry(usb), kRecord) << "the box kept its reply";
        }
        EXPECT_EQ(askTelemetry(usb), kPacket);
        EXPECT_EQ(readTelemetry(usb), kRecord) << "the transport works on after the stop";
    }
}

INSTANTIATE_TEST_SUITE_P(Transports, BulkStopRules, ::testing::Values(Transport::Sim, Transport::Libusb),
                         [](const ::testing::TestParamInfo<Transport>& p) {
                             return p.param == Transport::Sim ? "Sim" : "Libusb";
                         });

}  // namespace
