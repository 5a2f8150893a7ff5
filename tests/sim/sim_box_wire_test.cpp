/*
 * Checks how reads split, wait for and lose data in the simulated box's IN buffer, and how slow,
 * late or doubled replies reach them. A test sends a command and then reads with a length and
 * time-out of its own choosing, so the two halves can be out of step on purpose. Replies queue in
 * the buffer until read, which is why a short read affects the exchange after it.
 */
#include <gtest/gtest.h>

#include <array>

#include "link/box_records.h"
#include "base/byte_order.h"
#include "sim/sim_box.h"

// The simulated box keeps USB's rules for bulk IN transfers: these are the rules the link's
// reads are written against.
namespace {

using sim::Fault;

using box_usb::kApplicationProduct;
using box_usb::kBootLoaderProduct;
using box_usb::kVendorId;

// Opens the application on construction, so it suits only configurations that start in that state.
// The check is an EXPECT because a constructor cannot use ASSERT, which returns from the function.
struct Wire {
    explicit Wire(sim::SimBoxConfig config = {}) : box(clock, config) {
        EXPECT_EQ(box.open(kVendorId, kApplicationProduct), 0);
    }

    void send(std::uint32_t sub) {
        const auto packet = BuildBulkPacket({kTagSys, sub});
        ASSERT_EQ(box.bulkOut(0x01, packet.data(), 64, 5000), 64);
    }
    // A result of -7 is a time-out. The bytes go to the start of the shared buffer, so each read
    // that delivers data overwrites the one before.
    int read(int length, unsigned timeoutMs = 200) { return box.bulkIn(0x81, bytes.data(), length, timeoutMs); }

    sim::SimClock clock;
    sim::SimBox box;
    std::array<std::uint8_t, 512> bytes{};
};

TEST(SimBoxWire, AReadEndsOnAFullBufferOrAShortPacket) {
    struct Case {
        const char* what;
        bool zeroLengthPackets;
        std::uint32_t sub;
        int readLength;
        int result;
        std::size_t left;
    };
    // Packets are 64 bytes. A 64-byte reply to a 128-byte read is one full packet, so nothing
    // marks its end: the read runs into its time-out and the bytes are lost. With a zero-length
    // packet behind it, the same read returns 64.
    const Case cases[] = {
        {"the reply's own length", false, 4, 64, 64, 0},
        {"a longer read of whole packets waits for its time-out", false, 4, 128, -7, 0},
        {"a zero-length packet ends it at once", true, 4, 128, 64, 0},
        {"telemetry read whole", false, 7, 192, 192, 0},
        {"a shorter read leaves the rest for the next one", false, 7, 64, 64, 128},
        {"one packet of room for a zero-length packet's reply", true, 7, 192, 192, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::SimBoxConfig config;
        config.zeroLengthPackets = c.zeroLengthPackets;
        Wire w(config);
        w.send(c.sub);
        EXPECT_EQ(w.read(c.readLength), c.result);
        // A zero-length packet left behind by a whole-length read holds no bytes.
        EXPECT_EQ(w.box.pendingInBytes(), c.left);
    }
}

TEST(SimBoxWire, TheRestOfALongReplyIsWhatTheNextReadGets) {
    Wire w;
    w.send(7);
    ASSERT_EQ(w.read(64), 64);
    w.send(4);
    // Telemetry is 192 bytes and the first read took 64. The info reply queues behind the other
    // 128, so this read gets telemetry bytes 64 to 127.
    ASSERT_EQ(w.read(64), 64);
    EXPECT_NE(ReadU32Le(w.bytes.data()), kReplyOk) << "the second packet of the telemetry, not the answer";
}

TEST(SimBoxWire, TheInBufferOutlivesAClosedHandleButNotTheBoxLeaving) {
    Wire w;
    w.send(4);
    // Closing drops the handle, not the reply already waiting in the box.
    w.box.close();
    ASSERT_EQ(w.box.open(kVendorId, kApplicationProduct), 0);
    ASSERT_EQ(w.read(64), 64);
    EXPECT_EQ(ReadU32Le(w.bytes.data()), kReplyOk);

    w.send(4);
    w.box.unplug();
    w.box.plugIn();
    ASSERT_EQ(w.box.open(kVendorId, kApplicationProduct), 0);
    EXPECT_EQ(w.box.pendingInBytes(), 0u);
}

TEST(SimBoxWire, AReadThatTimesOutLosesThePacketsItTook) {
    Wire w;
    w.send(7);
    // All three 64-byte packets are taken, but the room for a fourth keeps the read waiting; the
    // 192 bytes are not handed back later.
    EXPECT_EQ(w.read(256), -7);
    EXPECT_EQ(w.box.pendingInBytes(), 0u);
}

TEST(SimBoxWire, ALateReplyComesAfterItsReadGaveUp) {
    Wire w;
    w.box.inject({Fault::LateReply, kTagSys, sys_command::kInfo});
    w.send(4);
    EXPECT_EQ(w.read(64), -7);
    // The reply's delay counts from the moment the first read gave up: 20 ms is too early, while
    // the next read's 100 ms covers it.
    EXPECT_EQ(w.read(64, 20), -7) << "not yet";
    EXPECT_EQ(w.read(64, 100), 64) << "within the next 50 ms";
    EXPECT_EQ(ReadU32Le(w.bytes.data()), kReplyOk);
}

TEST(SimBoxWire, ADuplicatedReplyComesTwice) {
    Wire w;
    w.box.inject({Fault::DuplicateReply, kTagSys, sys_command::kTelemetry});
    w.send(7);
    ASSERT_EQ(w.read(192), 192);
    ASSERT_EQ(w.read(192), 192);
    // A third read finding nothing proves that there were two copies, not an endless repeat.
    EXPECT_EQ(w.read(192), -7);
}

TEST(SimBoxWire, ASlowBoxTakesItsTimeForEachPacketAndReply) {
    sim::SimBoxConfig config;
    config.packetDelayMs = 3;
    config.replyDelayMs = 40;
    Wire w(config);
    const std::uint64_t start = w.clock.now();
    w.send(4);
    EXPECT_GE(w.clock.now() - start, 3u) << "the packet waited";
    // The reply needs 40 ms. This read gives up without losing it, as no packet had been taken
    // yet.
    EXPECT_EQ(w.read(64, 20), -7) << "the reply is not there within 20 ms";
    EXPECT_EQ(w.read(64, 100), 64);

    const auto packet = BuildBulkPacket({kTagSys, sys_command::kInfo});
    // The packet needs 3 ms and the send allows 2.
    EXPECT_EQ(w.box.bulkOut(0x01, packet.data(), 64, 2), -7) << "a packet the box takes later than the time-out";
}

}  // namespace
