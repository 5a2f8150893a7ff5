/*
 * Drives the simulated box through raw bulk transfers and checks how it moves between application,
 * absent and boot loader, how its trace and telemetry behave, and how injected faults show. Time
 * is simulated: state changes fall due as the clock advances and are applied by a poll or in the
 * course of transfers. A box that leaves the bus takes its handle with it, so a test opens it
 * again under the product id of its new state before the next command. Faults are armed before the
 * exchange or arrival they are meant to shape.
 */
#include <gtest/gtest.h>

#include <array>

#include "link/box_records.h"
#include "base/byte_order.h"
#include "sim/sim_box.h"

namespace {

using sim::BusState;
using platform::DeviceEvent;
using sim::Fault;

using box_usb::kApplicationProduct;
using box_usb::kBootLoaderProduct;
using box_usb::kVendorId;

// Owns a clock and a box running on it. Opening is left to the test, since the right product id
// depends on the state the box starts in.
struct Bus {
    explicit Bus(sim::SimBoxConfig config = {}) : box(clock, config) {}

    // One command and its reply through the transport, as the link sends it: the read asks
    // for the reply's own length.
    int command(std::uint32_t sub, std::array<std::uint8_t, 512>& reply) {
        const auto packet = BuildBulkPacket({kTagSys, sub});
        const int sent = box.bulkOut(0x01, packet.data(), 64, 5000);
        // A failed send is returned as it is and no read follows, so a negative result may come
        // from either half of the exchange.
        if (sent < 0) return sent;
        // A reply is 64 bytes except for command 6 with 128 and command 7 with 192. Asking for
        // more than the reply would make the read wait for a further packet.
        const int length = sub == 6 ? 128 : sub == 7 ? 192 : 64;
        return box.bulkIn(0x81, reply.data(), length, 5000);
    }
    // Lets simulated time pass and applies what fell due.
    void wait(std::uint64_t ms) {
        clock.advance(ms);
        box.poll();
    }

    // Declared before the box, which is constructed with it: members are built in this order.
    sim::SimClock clock;
    sim::SimBox box;
};

TEST(SimBoxBus, EnterBootLoaderLeavesAndReturnsUnderTheBootLoaderId) {
    Bus bus;
    ASSERT_EQ(bus.box.open(kVendorId, kApplicationProduct), 0);
    std::array<std::uint8_t, 512> reply{};
    ASSERT_EQ(bus.command(0, reply), 64);
    EXPECT_EQ(ReadU32Le(reply.data()), kReplyOk);
    EXPECT_EQ(bus.box.state(), BusState::Application);

    bus.wait(10);
    EXPECT_EQ(bus.box.state(), BusState::Absent);
    // Fails in the send, as the handle belonged to the application that has left.
    EXPECT_EQ(bus.command(4, reply), -4) << "the old handle is gone";
    // The absence was checked after the first 10 ms; this second wait carries the box to its
    // return.
    bus.wait(100);
    EXPECT_EQ(bus.box.state(), BusState::BootLoader);
    // Events come in the order they happened: the departure carries the old product id, the
    // arrival the new one.
    EXPECT_EQ(bus.box.takeEvents(),
              (std::vector<DeviceEvent>{{false, kVendorId, kApplicationProduct}, {true, kVendorId, kBootLoaderProduct}}));
    EXPECT_EQ(bus.box.open(kVendorId, kApplicationProduct), usb_result::kNotFound);
    ASSERT_EQ(bus.box.open(kVendorId, kBootLoaderProduct), 0);
    ASSERT_EQ(bus.command(4, reply), 64);
    // A mode of 0 in the info reply means the boot loader answered.
    EXPECT_EQ(reply[box_info::kReplyOffset + box_info::kMode], 0);
}

TEST(SimBoxBus, ResetReturnsToTheApplication) {
    sim::SimBoxConfig config;
    config.state = BusState::BootLoader;
    Bus bus(config);
    ASSERT_EQ(bus.box.open(kVendorId, kBootLoaderProduct), 0);
    std::array<std::uint8_t, 512> reply{};
    // Command 3 is the reset; the box goes through the same departure and return as for command 0,
    // but comes back as the application.
    ASSERT_EQ(bus.command(3, reply), 64);
    bus.wait(10);
    bus.wait(100);
    EXPECT_EQ(bus.box.state(), BusState::Application);
}

TEST(SimBoxBus, NeverLeaveAndNeverReturn) {
    std::array<std::uint8_t, 512> reply{};
    Bus stays;
    stays.box.inject({Fault::NeverLeave});
    ASSERT_EQ(stays.box.open(kVendorId, kApplicationProduct), 0);
    stays.command(0, reply);
    // Far longer than the 10 ms in which a departure otherwise shows, so still being in the
    // application proves that the fault held the box.
    stays.wait(10000);
    EXPECT_EQ(stays.box.state(), BusState::Application);
    EXPECT_TRUE(stays.box.takeEvents().empty());
    // The handle from the first open still works, because the box never left the bus.
    stays.command(0, reply);
    stays.wait(10);
    EXPECT_EQ(stays.box.state(), BusState::Absent) << "armed once: the next enter leaves";

    Bus gone;
    gone.box.inject({Fault::NeverReturn});
    ASSERT_EQ(gone.box.open(kVendorId, kApplicationProduct), 0);
    gone.command(0, reply);
    gone.wait(10000);
    EXPECT_EQ(gone.box.state(), BusState::Absent);
    // Only the departure was reported; an arrival would make two.
    EXPECT_EQ(gone.box.takeEvents().size(), 1u);
    // Ends the absence by hand. Without an argument the box comes back as the application, so the
    // second round can start with command 0 again.
    gone.box.plugIn();
    ASSERT_EQ(gone.box.open(kVendorId, kApplicationProduct), 0);
    gone.command(0, reply);
    gone.wait(10);
    gone.wait(100);
    EXPECT_EQ(gone.box.state(), BusState::BootLoader) << "armed once: the next departure returns";
}

TEST(SimBoxBus, UnpluggedStaysAwayUntilPluggedBackIn) {
    Bus bus;
    ASSERT_EQ(bus.box.open(kVendorId, kApplicationProduct), 0);
    std::array<std::uint8_t, 512> reply{};
    bus.box.unplug();
    EXPECT_EQ(bus.command(4, reply), -4) << "the old handle is gone";
    bus.wait(100000);
    EXPECT_EQ(bus.box.state(), BusState::Absent);
    // Unplugging an absent box has to add no event: the list below holds one departure and one
    // arrival.
    bus.box.unplug();
    bus.box.plugIn(BusState::BootLoader);
    bus.box.plugIn();
    EXPECT_EQ(bus.box.state(), BusState::BootLoader) << "a second plug-in changes nothing";
    EXPECT_EQ(bus.box.takeEvents(),
              (std::vector<DeviceEvent>{{false, kVendorId, kApplicationProduct}, {true, kVendorId, kBootLoaderProduct}}));
    ASSERT_EQ(bus.box.open(kVendorId, kBootLoaderProduct), 0);
    ASSERT_EQ(bus.command(4, reply), 64);
}

TEST(SimBoxBus, ALimitedTraceKeepsTheNewestEntries) {
    sim::SimBoxConfig config;
    config.traceLimit = 4;
    Bus bus(config);
    ASSERT_EQ(bus.box.open(kVendorId, kApplicationProduct), 0);
    std::array<std::uint8_t, 512> reply{};
    for (int i = 0; i < 20; ++i) bus.command(4, reply);
    const auto texts = bus.box.traceTexts();
    // Twenty commands make forty transfers, far over the limit of 4. Up to twice the limit is
    // accepted, so the trace may drop old entries in batches, as long as the newest one is last.
    EXPECT_GE(texts.size(), 4u);
    EXPECT_LE(texts.size(), 8u);
    EXPECT_EQ(texts.back(), "IN ok 64");
}

TEST(SimBoxBus, TransfersAloneCarryTheBoxAway) {
    Bus bus;
    ASSERT_EQ(bus.box.open(kVendorId, kApplicationProduct), 0);
    std::array<std::uint8_t, 512> reply{};
    bus.command(0, reply);
    int transfers = 0;
    // There is no wait() in this test: the transfers themselves move the clock until the departure
    // falls due. The bound of 100 keeps a box that never leaves from looping forever.
    while (bus.box.state() != BusState::Absent && transfers < 100) {
        bus.command(4, reply);
        // One command stands for a send and a read, so the bound is reached after 50 commands.
        transfers += 2;
    }
    EXPECT_LT(transfers, 100);
}

TEST(SimBoxInstrument, TelemetryMovesWithTimeAndKeysComeOnce) {
    Bus bus;
    // Key 9 falls due at 50 ms. The first telemetry read comes a few simulated milliseconds after
    // the start and has to report 0.
    bus.box.instrument().scriptKey(50, 9);
    ASSERT_EQ(bus.box.open(kVendorId, kApplicationProduct), 0);
    std::array<std::uint8_t, 512> reply{};
    ASSERT_EQ(bus.command(7, reply), 192);
    EXPECT_EQ(ReadU16Le(&reply[telemetry_record::kKeyCode]), 0) << "not due yet";
    const std::uint32_t firstCurrent = ReadU32Le(&reply[telemetry_record::kMeasCurrent]);

    bus.wait(2000);
    ASSERT_EQ(bus.command(7, reply), 192);
    EXPECT_EQ(ReadU16Le(&reply[telemetry_record::kKeyCode]), 9);
    EXPECT_NE(ReadU32Le(&reply[telemetry_record::kMeasCurrent]), firstCurrent);
    // After 2000 ms plus the few the transfers took, the total is 2, so it counts whole seconds.
    EXPECT_EQ(ReadU32Le(&reply[telemetry_record::kMainTotals]), 2u);
    ASSERT_EQ(bus.command(7, reply), 192);
    EXPECT_EQ(ReadU16Le(&reply[telemetry_record::kKeyCode]), 0) << "one-shot";
}

// The tag and command in each injection pick the exchange it applies to, here the info command.
// Every fault gets a new box, so nothing left in the IN buffer reaches the next case.
TEST(SimBoxFaults, EachFaultShapesTheNextMatchingExchange) {
    struct Case {
        const char* name;
        sim::Injection injection;
        int sendResult;
        int readResult;
    };
    const Case cases[] = {
        {"transfer error", {Fault::TransferError, kTagSys, sys_command::kInfo}, -1, 0},
        {"time-out", {Fault::Timeout, kTagSys, sys_command::kInfo}, 64, -7},
        {"err", {Fault::Err, kTagSys, sys_command::kInfo}, 64, 64},
        {"wrong length", {Fault::WrongLength, kTagSys, sys_command::kInfo, false, 0, 30}, 64, 30},
        {"late", {Fault::LateReply, kTagSys, sys_command::kInfo}, 64, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bus bus;
        bus.box.inject(c.injection);
        ASSERT_EQ(bus.box.open(kVendorId, kApplicationProduct), 0);
        const auto packet = BuildBulkPacket({kTagSys, sys_command::kInfo});
        std::array<std::uint8_t, 512> reply{};
        EXPECT_EQ(bus.box.bulkOut(0x01, packet.data(), 64, 5000), c.sendResult);
        if (c.sendResult > 0) {
            EXPECT_EQ(bus.box.bulkIn(0x81, reply.data(), 64, 5000), c.readResult);
        }
        // One-shot: the next exchange answers "ok" (for a late reply, the late one comes first).
        EXPECT_EQ(bus.command(4, reply), 64);
        EXPECT_EQ(ReadU32Le(reply.data()), kReplyOk);
    }
}

TEST(SimBoxFaults, ClaimRefusedOnce) {
    Bus bus;
    bus.box.inject({Fault::ClaimRefused});
    ASSERT_EQ(bus.box.open(kVendorId, kApplicationProduct), 0);
    EXPECT_EQ(bus.box.claimInterface(0), usb_result::kBusy);
    // The same handle is used for the second claim; a refusal does not close it.
    EXPECT_EQ(bus.box.claimInterface(0), 0);
}

// The code decides where the refusal shows: access and not-found at the open, busy at the claim
// after an open that works.
TEST(SimBoxFaults, AfterAnArrivalTheOpenOrTheClaimIsRefusedAsOftenAsAsked) {
    const struct {
        int code;
        bool atOpen;  // else at the claim
    } cases[] = {{usb_result::kAccess, true}, {usb_result::kNotFound, true}, {usb_result::kBusy, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Bus bus;
        // Returns the first failure, so a single 0 means that both steps went through.
        const auto openAndClaim = [&] {
            const int opened = bus.box.open(kVendorId, kApplicationProduct);
            return opened != 0 ? opened : bus.box.claimInterface(0);
        };
        bus.box.inject({.fault = Fault::RefusedAfterArrival, .refusals = 2, .code = c.code});
        EXPECT_EQ(openAndClaim(), 0) << "armed for the next arrival, not the box already there";
        bus.box.unplug();
        bus.box.plugIn();
        // Both refusals are used up here. For the busy code the open succeeds each time and only
        // the claim is turned down.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(bus.box.open(kVendorId, kApplicationProduct), c.atOpen ? c.code : 0);
            if (!c.atOpen) {
                EXPECT_EQ(bus.box.claimInterface(0), c.code);
            }
        }
        EXPECT_EQ(openAndClaim(), 0);
        bus.box.unplug();
        bus.box.plugIn();
        EXPECT_EQ(openAndClaim(), 0) << "only the one arrival";
    }
}

TEST(SimBoxFaults, ADepartureDropsTheRefusalsLeft) {
    Bus bus;
    // Three refusals are armed and one is used below. The two left would hit the second arrival if
    // the departure did not drop them.
    bus.box.inject({.fault = Fault::RefusedAfterArrival, .refusals = 3, .code = usb_result::kBusy});
    bus.box.unplug();
    bus.box.plugIn();
    ASSERT_EQ(bus.box.open(kVendorId, kApplicationProduct), 0);
    EXPECT_EQ(bus.box.claimInterface(0), usb_result::kBusy);
    bus.box.unplug();
    bus.box.plugIn();
    ASSERT_EQ(bus.box.open(kVendorId, kApplicationProduct), 0);
    EXPECT_EQ(bus.box.claimInterface(0), 0);
}

TEST(SimBoxFaults, ARefusedBlockEndsTheDownload) {
    sim::SimBoxConfig config;
    config.state = BusState::BootLoader;
    // With blocks of 64 bytes a single packet fills a block, so each data packet is acknowledged.
    config.blockSize = 64;
    Bus bus(config);
    ASSERT_EQ(bus.box.open(kVendorId, kBootLoaderProduct), 0);
    // The fourth field aims the fault at a block's acknowledgement and not at a command's reply;
    // the last one picks the first block.
    bus.box.inject({Fault::Err, 0, 0, true, 0});
    std::array<std::uint8_t, 512> reply{};
    // Announces 128 bytes, two blocks, so one is still outstanding when the first is refused.
    const auto header = BuildDownloadHeader("APP", 128);
    ASSERT_EQ(bus.box.bulkOut(0x01, header.data(), 64, 5000), 64);
    ASSERT_EQ(bus.box.bulkIn(0x81, reply.data(), 64, 5000), 64);
    const std::array<std::uint8_t, 64> data{};
    ASSERT_EQ(bus.box.bulkOut(0x01, data.data(), 64, 5000), 64);
    ASSERT_EQ(bus.box.bulkIn(0x81, reply.data(), 64, 5000), 64);
    EXPECT_EQ(ReadU32Le(reply.data()), kReplyErr);
    // The next packet is read as a command, not as the rest of the image.
    ASSERT_EQ(bus.command(4, reply), 64);
    EXPECT_EQ(ReadU32Le(reply.data()), kReplyOk);
    // Entries 0 to 3 are the header, its reply, the block and its refusal. Entry 4 shows the
    // packet read as a command.
    EXPECT_EQ(bus.box.traceTexts().at(4), "OUT sys 4");
}

}  // namespace
