/*
 * Drives the simulated HID box through its public connection, as a host would, and checks its
 * answers against a simulated clock. The tests build 64-byte command reports, write them to an
 * open connection and read the reply; its payload fields are read from index 1 on, after one
 * leading byte. Time moves only where a test advances the clock, so restarts and late replies are
 * stepped to exact milliseconds, and a restart is followed by calling poll after each advance.
 * Faults are armed on the box before the command they are to hit.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/byte_order.h"
#include "link/hid_records.h"
#include "sim/sim_hid_box.h"

namespace {

// Lays out one command: report id in byte 0, code in byte 1, the two parameters little-endian at
// bytes 4 and 8, zeros elsewhere. A p1 of 0x08000000 therefore goes out as 00 00 00 08 in bytes 4
// to 7.
std::array<std::uint8_t, 64> command(std::uint8_t code, std::uint32_t p1 = 0, std::uint32_t p2 = 0) {
    std::array<std::uint8_t, 64> r{};
    r[0] = hid_report::kReportId;
    r[1] = code;
    WriteU32Le(&r[4], p1);
    WriteU32Le(&r[8], p2);
    return r;
}

struct Channel {
    explicit Channel(sim::SimHidConfig config = {}) : box(clock, config), connection(box.open("sim:hid/0")) {}
    // One full exchange: a whole report out, a whole report back. Tests of a command that gets no
    // reply, or a cut one, write and read for themselves, because both lengths are expected to be
    // 64 here. A failed expectation does not stop the test; the caller then goes on with whatever
    // is in the buffer, zeros at first.
    std::array<std::uint8_t, 64> send(std::uint8_t code, std::uint32_t p1 = 0, std::uint32_t p2 = 0) {
        const auto r = command(code, p1, p2);
        EXPECT_EQ(connection->write(r.data(), r.size(), 100), 64);
        std::array<std::uint8_t, 64> in{};
        EXPECT_EQ(connection->read(in.data(), in.size(), 100), 64);
        return in;
    }
    // Members are built in this order: the box needs the clock, and the connection is opened from
    // the box. They go in reverse, so the connection is destroyed while its box still exists.
    sim::SimClock clock;
    sim::SimHidBox box;
    std::unique_ptr<HidConnection> connection;
};

TEST(SimHidBox, TheBoxTypeEncodingDecodesToTheConfiguredType) {
    for (const std::uint32_t type : {0x72u, 0x102u, 0x113u, 0x401u, 0x405u, 0x436u, 0x450u, 0xC100u}) {
        SCOPED_TRACE(type);
        sim::SimHidConfig config;
        config.boxType = type;
        Channel channel(config);
        const auto in = channel.send(hid_command::kInfo);
        // The type is split in the reply: a 16-bit little-endian part at bytes 1 and 2 and a
        // further byte at 3, which the decoder joins again.
        EXPECT_EQ(DecodeBoxType(ReadU16Le(&in[1]), in[3]), type);
    }
}

TEST(SimHidBox, TheInformationIsScrambledWithTheKey) {
    Channel channel;
    const auto in = channel.send(hid_command::kInfo);
    const auto plain = channel.box.plainInfo();
    std::array<std::uint8_t, hid_info::kFirstBytes> back{};
    // XOR undoes itself, so applying the key to the received bytes must give the plain information
    // back.
    XorWithKey(back.data(), &in[1 + hid_info::kFirstFrom], back.size());
    EXPECT_TRUE(std::equal(back.begin(), back.end(), plain.begin()));
    // The round trip alone would also pass if the XOR changed nothing; a first byte that differs
    // from the plain one rules that out.
    EXPECT_NE(in[1 + hid_info::kFirstFrom], plain[0]);
}

TEST(SimHidBox, LoadcodeCollectsThePageAndProgramStoresIt) {
    sim::SimHidConfig config;
    config.mode = box_mode::kBootLoader;
    Channel channel(config);
    // This reads the answer to the command itself, so the read after the data reports gets the
    // answer to the page.
    channel.send(hid_command::kLoadcode, 0x08000000, 64);
    std::array<std::uint8_t, 64> data{};
    data[0] = hid_report::kReportId;
    // After the report id each report carries 63 data bytes, so a page of 64 needs two: offsets 0
    // to 62 come from the first, filled with 1, and offset 63 is the first data byte of the
    // second, filled with 2. The other 62 bytes of the second lie past the page.
    for (int chunk = 0; chunk < 2; ++chunk) {
        std::fill(data.begin() + 1, data.end(), static_cast<std::uint8_t>(chunk + 1));
        ASSERT_EQ(channel.connection->write(data.data(), data.size(), 100), 64);
    }
    std::array<std::uint8_t, 64> in{};
    ASSERT_EQ(channel.connection->read(in.data(), in.size(), 100), 64);
    EXPECT_EQ(ReadU32Le(&in[1 + hid_reply::kData]), 64u);
    channel.send(hid_command::kProgram, 0x08000000, 64);
    const auto flash = channel.box.flash();
    ASSERT_EQ(flash.count(0x08000000), 1u);
    EXPECT_EQ(flash.at(0x08000000)[0], 1);
    EXPECT_EQ(flash.at(0x08000000)[63], 2);
}

TEST(SimHidBox, RestartLeavesThenReturnsInBootMode) {
    Channel channel;
    // Written without send(), which would expect a reply; here the read after the restart has to
    // fail.
    const auto r = command(hid_command::kGoIap);
    ASSERT_EQ(channel.connection->write(r.data(), r.size(), 100), 64);
    channel.clock.advance(20);
    channel.box.poll();
    std::array<std::uint8_t, 64> in{};
    // A negative result means a dead connection, where 0 would mean only that no report had come.
    EXPECT_LT(channel.connection->read(in.data(), in.size(), 10), 0) << "the old connection is dead";
    EXPECT_TRUE(channel.box.enumerate().empty());
    // The box stays away between the two polls: gone after 20 ms, listed again 200 ms later, now
    // in boot mode.
    channel.clock.advance(200);
    channel.box.poll();
    EXPECT_EQ(channel.box.enumerate().size(), 1u);
    EXPECT_EQ(channel.box.mode(), box_mode::kBootLoader);
    EXPECT_EQ(channel.box.takeEvents().size(), 2u);
}

TEST(SimHidBox, FaultsAreOneShotPerCommandOccurrence) {
    Channel channel;
    // The last number counts earlier occurrences to let pass: with 1 the first unlock answers 0,
    // the second takes the fault and answers 1, and the third answers 0 again.
    channel.box.inject({sim::HidFault::BadReply, hid_command::kUnlock, 1});
    EXPECT_EQ(channel.send(hid_command::kUnlock)[1 + hid_reply::kFlag], 0);
    EXPECT_EQ(channel.send(hid_command::kUnlock)[1 + hid_reply::kFlag], 1);
    EXPECT_EQ(channel.send(hid_command::kUnlock)[1 + hid_reply::kFlag], 0);
}

// A cut reply comes with only the bytes it kept, as hidraw hands it on; a failed erase answers
// done but reads back a word that is not erased. Both once, for the occurrence they were armed for.
TEST(SimHidBox, ShortRepliesAndFailedErasesShapeOneAnswer) {
    sim::SimHidConfig config;
    config.mode = box_mode::kBootLoader;
    config.shortReplyBytes = 3;
    Channel channel(config);
    channel.box.inject({sim::HidFault::ShortReply, hid_command::kHello});
    channel.box.inject({sim::HidFault::EraseFails, hid_command::kErase, 1});
    const auto hello = command(hid_command::kHello);
    std::array<std::uint8_t, 64> in{};
    // The fault is armed without an occurrence number and hits the first hello, which comes back
    // as 3 bytes; the second is whole.
    for (const int expected : {3, 64}) {
        ASSERT_EQ(channel.connection->write(hello.data(), hello.size(), 100), 64);
        EXPECT_EQ(channel.connection->read(in.data(), in.size(), 100), expected);
    }
    // Armed for occurrence 1, so only the middle erase reads back 0. Its echo and flag match those
    // of a good erase, which leaves the data word as the one sign of failure.
    for (const std::uint32_t word : {0xFFFFFFFFu, 0u, 0xFFFFFFFFu}) {
        const auto reply = channel.send(hid_command::kErase, 0x08000000, 1024);
        EXPECT_EQ(reply[1 + hid_reply::kEcho], 0);
        EXPECT_EQ(reply[1 + hid_reply::kFlag], 0);
        EXPECT_EQ(ReadU32Le(&reply[1 + hid_reply::kData]), word);
    }
}

// A report reaches the reader only once its delay has passed: the late reply of a LateReply
// fault, and every report of a box configured with a delay.
TEST(SimHidBox, ReportsComeAfterTheirDelay) {
    struct Case {
        const char* name;
        std::uint64_t reportDelayMs;
        bool late;
        std::uint64_t dueMs;
    };
    // Made only to read the default late-reply delay, so that the due times below follow it if it
    // changes.
    sim::SimHidConfig base;
    const Case cases[] = {
        {"every report late", 3, false, 3},
        {"a late reply", 0, true, base.lateReplyMs},
        {"both", 3, true, 3 + base.lateReplyMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimHidConfig config;
        config.reportDelayMs = c.reportDelayMs;
        Channel channel(config);
        if (c.late) channel.box.inject({sim::HidFault::LateReply, hid_command::kHello});
        const auto r = command(hid_command::kHello);
        ASSERT_EQ(channel.connection->write(r.data(), r.size(), 100), 64);
        std::array<std::uint8_t, 64> in{};
        // Stops 1 ms short of the due time, then takes the last step: with a delay of 3, nothing
        // at 2 ms and the report at 3 ms. The two delays add up when both are set.
        channel.clock.advance(c.dueMs - 1);
        EXPECT_EQ(channel.connection->read(in.data(), in.size(), 1), 0) << "not yet";
        channel.clock.advance(1);
        EXPECT_EQ(channel.connection->read(in.data(), in.size(), 100), 64);
    }
}

// A mouse is listed beside the box with its own identity, takes no reports and comes and goes
// with hidraw events of its own.
TEST(SimHidBox, AMouseIsListedAndComesAndGoes) {
    sim::SimHidConfig config;
    config.mousePresent = true;
    Channel channel(config);
    const auto listed = channel.box.enumerate();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].vendorId, sim::kMouseVendorId);
    EXPECT_EQ(listed[0].productId, sim::kMouseProductId);
    EXPECT_EQ(listed[1].vendorId, hid_usb::kVendorId);
    auto mouse = channel.box.open(listed[0].path);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->reportLengths().input, sim::kMouseReportLength);
    const auto r = command(hid_command::kHello);
    EXPECT_LT(mouse->write(r.data(), r.size(), 100), 0);
    std::array<std::uint8_t, 64> in{};
    // The open mouse refuses the write with a negative result, yet a read gives 0: it is still
    // there and has nothing to say.
    EXPECT_EQ(mouse->read(in.data(), in.size(), 1), 0);

    channel.box.unplugMouse();
    EXPECT_EQ(channel.box.enumerate().size(), 1u);
    channel.box.plugMouse();
    // One event for each call, in call order: the first field is false for the unplug and true for
    // the plug.
    EXPECT_EQ(channel.box.takeEvents(),
              (std::vector<platform::DeviceEvent>{{false, sim::kMouseVendorId, sim::kMouseProductId, true},
                                                  {true, sim::kMouseVendorId, sim::kMouseProductId, true}}));
}

// Unlock 51 sends an F40x target in its application to the boot loader, as goiap does.
TEST(SimHidBox, Unlock51SendsAnApplicationToTheBootLoader) {
    Channel channel;
    // Unlike the goiap test, this one reads a full reply first; the box answers the unlock and
    // then leaves.
    channel.send(hid_command::kUnlockF40x);
    channel.clock.advance(20);
    channel.box.poll();
    EXPECT_TRUE(channel.box.enumerate().empty());
    channel.clock.advance(200);
    channel.box.poll();
    EXPECT_EQ(channel.box.mode(), box_mode::kBootLoader);
}

}  // namespace
