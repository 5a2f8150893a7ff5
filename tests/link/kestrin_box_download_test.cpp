/*
 * Downloads images to a simulated boot loader and checks the packets on the wire, the progress
 * calls and the result. A download sends a header, waits for its acknowledgement, then sends
 * blocks of 64-byte packets with one acknowledgement per block. The block size comes from the
 * information reply, so the link is opened and SysGetInfo called first. Success gives the image
 * length, a failure 0 and a lost box -2. The last test puts a transport of its own between the box
 * class and the simulation to ask for a stop in the middle of a block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_order.h"
#include "link/box_records.h"
#include "platform/operation_context.h"
#include "tests/link/box_fixture.h"
#include "tests/link/forwarding_transport.h"

namespace {

using box_testing::RecordingProgress;
using box_testing::SimulatedBox;
using sim::Fault;

sim::SimBoxConfig bootLoader(std::uint16_t blockSize = 1024) {
    sim::SimBoxConfig c;
    c.state = sim::BusState::BootLoader;
    c.blockSize = blockSize;
    return c;
}

std::vector<std::uint8_t> image(std::size_t length) {
    std::vector<std::uint8_t> v(length);
    // i * 31 alone repeats every 256 bytes. Adding i / 256 makes byte 0 a 0, byte 256 a 1 and byte
    // 1024 a 4, so swapped or repeated blocks show up.
    for (std::size_t i = 0; i < length; ++i) v[i] = static_cast<std::uint8_t>(i * 31 + i / 256);
    return v;
}

struct Downloading : SimulatedBox {
    // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in a
    // constructor. The trace is cleared last, so that its first entry is the download header.
    explicit Downloading(sim::SimBoxConfig config = bootLoader()) : SimulatedBox(config) {
        EXPECT_TRUE(box->OpenBulkLink(true));
        EXPECT_EQ(box->SysGetInfo(), 0);
        usb.clearTrace();
    }
};

TEST(KestrinBoxDownload, FourBlocksMakeTheExactTraceAndProgress) {
    Downloading d;
    const auto data = image(4096);
    RecordingProgress progress;
    ASSERT_EQ(d.box->SysDownload("APP", data.data(), 4096, &progress), 4096);

    // 4096 / 1024 gives 4 blocks, and 1024 / 64 gives 16 packets in each.
    std::vector<std::string> expected = {"OUT sys 2", "IN ok 64"};
    for (int block = 0; block < 4; ++block) {
        for (int packet = 0; packet < 16; ++packet) expected.push_back("OUT data");
        expected.push_back("IN ok 64");
    }
    EXPECT_EQ(d.usb.traceTexts(), expected);
    // Position 0 comes before the header, 10 once the header is accepted, then one more per
    // acknowledged block: 10 + 4 = 14, the end of the range.
    EXPECT_EQ(progress.calls(), (std::vector<std::string>{"range 0..14", "pos 0", "pos 10", "pos 11", "pos 12",
                                                          "pos 13", "pos 14"}));
    const auto header = d.usb.trace().front().bytes;
    EXPECT_EQ(ReadU32Le(&header[bulk_packet::kLength]), 4096u);
    EXPECT_STREQ(reinterpret_cast<const char*>(&header[bulk_packet::kName]), "APP");
    for (std::size_t i = 20; i < 32; ++i) EXPECT_EQ(header[i], 0) << i;
    EXPECT_EQ(d.usb.downloaded(), data);
}

TEST(KestrinBoxDownload, APartLastPacketIsPaddedNotCut) {
    Downloading d;
    const auto data = image(1000);
    ASSERT_EQ(d.box->SysDownload("APP", data.data(), 1000, nullptr), 1000);
    // 15 * 64 = 960, which leaves 40 bytes for the last packet. The result and the stored image
    // stay at 1000 bytes: the padding counts in neither.
    const auto trace = d.usb.trace();
    // 16 packets: 15 whole, the 16th with 40 image bytes and 0xFF after them.
    ASSERT_EQ(trace.size(), 2u + 16u + 1u);
    const auto& last = trace[2 + 15].bytes;
    EXPECT_TRUE(std::equal(last.begin(), last.begin() + 40, data.begin() + 960));
    EXPECT_TRUE(std::all_of(last.begin() + 40, last.end(), [](std::uint8_t b) { return b == 0xFF; }));
    EXPECT_EQ(d.usb.downloaded(), data);
}

TEST(KestrinBoxDownload, ABlockSizeTheBoxCannotMeanFailsBeforeTheWire) {
    // None of these is a whole, non-zero number of 64-byte packets. The refusal comes before the
    // first progress call as well as before the wire.
    for (const std::uint16_t blockSize : {0, 100, 1000}) {
        SCOPED_TRACE(blockSize);
        Downloading d(bootLoader(blockSize));
        const auto data = image(4096);
        RecordingProgress progress;
        EXPECT_EQ(d.box->SysDownload("APP", data.data(), 4096, &progress), 0);
        EXPECT_TRUE(d.usb.trace().empty());
        EXPECT_TRUE(progress.calls().empty());
    }
}

TEST(KestrinBoxDownload, BlockSizeZeroInjected) {
    SimulatedBox s(bootLoader());
    s.usb.inject({Fault::BlockSizeZero});
    ASSERT_TRUE(s.box->OpenBulkLink(true));
    ASSERT_EQ(s.box->SysGetInfo(), 0);
    EXPECT_EQ(s.box->BoxInfo().BlockSize(), 0);
    const auto data = image(64);
    EXPECT_EQ(s.box->SysDownload("APP", data.data(), 64, nullptr), 0);
    ASSERT_EQ(s.box->SysGetInfo(), 0);
    EXPECT_EQ(s.box->BoxInfo().BlockSize(), 1024) << "armed for one read";
}

TEST(KestrinBoxDownload, FailuresStopWithTheirOwnResults) {
    struct Case {
        const char* name;
        sim::Injection injection;
        int result;
        std::size_t dataPackets;  // sent before the stop
        std::string lastProgress;
    };
    // Blocks and packets are counted from 0. An error on block 2 therefore comes after 3 * 16 = 48
    // packets, with blocks 0 and 1 acknowledged and the progress at 12.
    const Case cases[] = {
        {"err on the header", {Fault::Err, kTagSys, sys_command::kDownload}, 0, 0, "pos 0"},
        {"header time-out", {Fault::Timeout, kTagSys, sys_command::kDownload}, 0, 0, "pos 0"},
        {"header transfer error", {Fault::TransferError, kTagSys, sys_command::kDownload}, 0, 0, "pos 0"},
        {"err on block 2", {Fault::Err, 0, 0, true, 2}, 0, 48, "pos 12"},
        {"no acknowledgement of block 1", {Fault::Timeout, 0, 0, true, 1}, 0, 32, "pos 11"},
        {"unplugged at packet 20", {Fault::UnplugInDownload, 0, 0, false, 20}, -2, 20, "pos 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Downloading d;
        d.usb.inject(c.injection);
        const auto data = image(4096);
        RecordingProgress progress;
        EXPECT_EQ(d.box->SysDownload("APP", data.data(), 4096, &progress), c.result);
        const auto texts = d.usb.traceTexts();
        EXPECT_EQ(static_cast<std::size_t>(std::count(texts.begin(), texts.end(), "OUT data")), c.dataPackets);
        EXPECT_EQ(progress.calls().back(), c.lastProgress);
    }
}

// A reply with a status the box does not send may be a stale one with the real reply behind
// it: the link drains before it goes on, and the download is still whole.
TEST(KestrinBoxDownload, AnAcknowledgementOfUnknownStatusIsDrainedAndTheDownloadGoesOn) {
    const std::pair<const char*, sim::Injection> cases[] = {
        {"header", {.fault = Fault::StatusWord, .tag = kTagSys, .subCommand = sys_command::kDownload, .status = 0x5A5A5A5A}},
        {"block 1", {.fault = Fault::StatusWord, .blockAck = true, .occurrence = 1, .status = 0x5A5A5A5A}},
    };
    for (const auto& [name, injection] : cases) {
        SCOPED_TRACE(name);
        Downloading d;
        d.usb.inject(injection);
        const auto data = image(4096);
        ASSERT_EQ(d.box->SysDownload("APP", data.data(), 4096, nullptr), 4096);
        EXPECT_EQ(d.usb.downloaded(), data);
        const auto texts = d.usb.traceTexts();
        // A drain reads until a time-out, so one time-out means one drain. None would mean the odd
        // reply was simply accepted.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "IN timeout"), 1) << "one drain waited for quiet";
    }
}

TEST(KestrinBoxDownload, UnpluggedBoxIsGoneUntilReopened) {
    Downloading d;
    d.usb.inject({Fault::UnplugInDownload, 0, 0, false, 3});
    const auto data = image(2048);
    EXPECT_EQ(d.box->SysDownload("APP", data.data(), 2048, nullptr), -2);
    // The unplug is reported once. The box class also drops the link, so the next command gets
    // kNoDevice.
    EXPECT_EQ(d.usb.takeEvents().size(), 1u);
    EXPECT_EQ(d.box->SysGetInfo(), usb_result::kNoDevice);
}

}  // namespace

// As the libusb transport does: a transfer on an operation asked to stop ends at once as a
// time-out, and the stop is asked for as data packet `stopAt` goes out.
class StoppingTransport final : public box_testing::ForwardingTransport {
public:
    StoppingTransport(BulkTransport& inner, platform::OperationContext& context, int stopAt)
        : ForwardingTransport(inner), context_(context), stopAt_(stopAt) {}
    int bulkOut(std::uint8_t endpoint, const std::uint8_t* data, int length, unsigned timeoutMs) override {
        // Without this a stop would not be felt on the wire. The download has to hold the stop off
        // until its block is out, or the next packet would end here.
        if (platform::StopRequested()) return usb_result::kTimeout;
        // The header starts with kTagSys and is not counted, so packets_ numbers data packets from
        // 0. The check above has already passed, so packet stopAt itself still goes out.
        if (ReadU32Le(data) != kTagSys && packets_++ == stopAt_) context_.requestStop();
        return ForwardingTransport::bulkOut(endpoint, data, length, timeoutMs);
    }
    int bulkIn(std::uint8_t endpoint, std::uint8_t* data, int length, unsigned timeoutMs) override {
        if (platform::StopRequested()) return usb_result::kTimeout;
        return ForwardingTransport::bulkIn(endpoint, data, length, timeoutMs);
    }

private:
    platform::OperationContext& context_;
    const int stopAt_;
    int packets_ = 0;
};

// A close in the middle of a block: the block's last packets still go, so the box is not left
// waiting for data that the next command would be taken for, and nothing after it is sent.
TEST(KestrinBoxDownload, AStopInTheMiddleOfABlockSendsTheWholeBlockAndNoMore) {
    // The first packet, one inside block 0, the last of block 0, and one inside block 1.
    for (const int stopAt : {0, 3, 15, 20}) {
        SCOPED_TRACE("stopped at data packet " + std::to_string(stopAt));
        sim::SimClock clock;
        // Built by hand because the stopping transport must sit between the box class and the
        // simulated bus. The clock and the simulations come first, so they outlive what refers to
        // them.
        sim::SimBox usb(clock, bootLoader());
        sim::SimHidBox hid(clock, SimulatedBox::absentHid());
        platform::OperationContext context;
        StoppingTransport stopping(usb, context, stopAt);
        KestrinBox box(stopping, hid);
        ASSERT_TRUE(box.OpenBulkLink(true));
        ASSERT_EQ(box.SysGetInfo(), 0);
        usb.clearTrace();
        const auto data = image(4096);
        {
            // Makes the context the current operation, which StopRequested asks about, for the
            // download alone.
            platform::OperationScope scope(context);
            EXPECT_EQ(box.SysDownload("APP", data.data(), 4096, nullptr), 0) << "a stopped download is a failed one";
        }
        const auto texts = usb.traceTexts();
        const auto packets = std::count(texts.begin(), texts.end(), "OUT data");
        // A stop at packet 3 gives (0 + 1) * 16 = 16 packets, one at 20 gives (1 + 1) * 16 = 32.
        EXPECT_EQ(packets, (stopAt / 16 + 1) * 16) << "whole blocks only";
    }
}
