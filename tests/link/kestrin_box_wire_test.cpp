/*
 * Checks that the bulk link stays in step with the box, one reply to one command, when replies are
 * left over, arrive twice or come slowly, and that a poll gives up on a box that stalls. Faults
 * and delays are set on the simulated box, and the tests then look at the call results, the USB
 * trace and the reply bytes still pending. Screen reads put their values into global readings that
 * outlive a test, so the tests that check those readings reset them before they begin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lcd/key_queue.h"
#include "lcd/shared_readings.h"
#include "lcd/shared_settings.h"
#include "link/box_records.h"
#include "tests/link/box_fixture.h"

// The link against a box that keeps USB's rules: replies in 64-byte packets, a zero-length
// packet only where configured, unread replies kept in the box across a closed handle.
namespace {

using box_testing::SimulatedBox;
using sim::Fault;

// Counts only entries equal to the whole text, not those that merely contain it.
long Count(const std::vector<std::string>& trace, const std::string& text) {
    return std::count(trace.begin(), trace.end(), text);
}

TEST(KestrinBoxWire, EveryReplyIsReadAtItsOwnLengthWithAndWithoutZeroLengthPackets) {
    for (const bool zeroLengthPackets : {false, true}) {
        SCOPED_TRACE(zeroLengthPackets ? "zero-length packets" : "none");
        g_Readings.reset();
        sim::SimBoxConfig config;
        config.zeroLengthPackets = zeroLengthPackets;
        SimulatedBox s(config);
        // The two voltages differ by one so that a value taken from the wrong record shows.
        s.usb.instrument().setStateField(state_record::kSetVoltage, 2, 7000);
        s.usb.instrument().setTelemetryField(telemetry_record::kMeasVoltage, 2, 6999);
        ASSERT_TRUE(s.box->OpenBulkLink(true));
        ASSERT_EQ(s.box->SysGetInfo(), 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.box->TryReadScreen(), KestrinBox::PollResult::Read);
        s.box->SysReadScreen(true);
        EXPECT_EQ(g_SetVoltage.load(), 7000);
        EXPECT_EQ(g_MeasVoltage.load(), 6999);
        ASSERT_EQ(s.box->SysCommand5(1), 0);
        ASSERT_EQ(s.box->SysGetInfo(), 0);
        EXPECT_EQ(s.box->BoxInfo().BlockSize(), 1024);
        // A third timeout would mean that some read asked for more than its reply held and had to
        // wait for bytes that never came.
        EXPECT_EQ(Count(s.usb.traceTexts(), "IN timeout"), 2)
            << "only the open's drain and the screen start's leftover check waited";
    }
}

TEST(KestrinBoxWire, AStaleReplyFromAnEarlierClientIsDrainedOnOpen) {
    SimulatedBox s;
    ASSERT_EQ(s.usb.open(box_usb::kVendorId, box_usb::kApplicationProduct), 0);
    const auto poll = BuildBulkPacket({kTagSys, sys_command::kTelemetry});
    ASSERT_EQ(s.usb.bulkOut(KestrinBox::kEndpointOut, poll.data(), 64, 1000), 64);
    // Closing without a read leaves the telemetry reply queued in the box, where the link's own
    // open then meets it.
    s.usb.close();

    ASSERT_TRUE(s.box->OpenBulkLink(true));
    ASSERT_EQ(s.box->SysGetInfo(), 0);
    EXPECT_EQ(s.box->BoxInfo().BlockSize(), 1024);
    EXPECT_EQ(s.usb.pendingInBytes(), 0u);
}

// A duplicated record reads as a record and is not told from one; the first command of
// another length after it finds the box out of step, drains, and fails once.
TEST(KestrinBoxWire, ADuplicatedReplyCostsOneFailedCommandAndNoMore) {
    SimulatedBox s;
    ASSERT_TRUE(s.box->OpenBulkLink(true));
    s.usb.inject({Fault::DuplicateReply, kTagSys, sys_command::kTelemetry});
    EXPECT_EQ(s.box->TryReadScreen(), KestrinBox::PollResult::Read);
    EXPECT_EQ(s.box->SysGetInfo(), -1);
    ASSERT_EQ(s.box->SysGetInfo(), 0);
    EXPECT_EQ(s.box->BoxInfo().BlockSize(), 1024);
    EXPECT_EQ(s.box->TryReadScreen(), KestrinBox::PollResult::Read);
    EXPECT_EQ(s.usb.pendingInBytes(), 0u);
}

// Polls left one record behind by a duplicated reply: the state read of the next screen
// start must still get the state, not the head of a stale record.
TEST(KestrinBoxWire, AStateReadAfterADuplicatedRecordGetsTheState) {
    g_Readings.reset();
    SimulatedBox s;
    s.usb.instrument().setStateField(state_record::kSetVoltage, 2, 7000);
    s.usb.instrument().setTelemetryField(telemetry_record::kMeasVoltage, 2, 6999);
    ASSERT_TRUE(s.box->OpenBulkLink(true));
    s.usb.inject({Fault::DuplicateReply, kTagSys, sys_command::kTelemetry});
    // The first poll reads one of two records and leaves the other. Each later poll reads the
    // record left before it and leaves its own, so one is still pending when the state read
    // begins.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.box->TryReadScreen(), KestrinBox::PollResult::Read);
    ASSERT_EQ(s.box->SysReadScreen(true), 0);
    EXPECT_EQ(g_SetVoltage.load(), 7000);
    EXPECT_EQ(g_MeasVoltage.load(), 6999);
    EXPECT_EQ(s.box->TryReadScreen(), KestrinBox::PollResult::Read);
    EXPECT_EQ(g_MeasVoltage.load(), 6999);
    EXPECT_EQ(s.usb.pendingInBytes(), 0u);
}

TEST(KestrinBoxWire, ADownloadFromASlowBoxWithZeroLengthPacketsIsWhole) {
    sim::SimBoxConfig config;
    config.state = sim::BusState::BootLoader;
    config.zeroLengthPackets = true;
    config.packetDelayMs = 2;
    config.replyDelayMs = 30;
    SimulatedBox s(config);
    ASSERT_TRUE(s.box->OpenBulkLink(true));
    ASSERT_EQ(s.box->SysGetInfo(), 0);
    std::vector<std::uint8_t> image(4096);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 13);
    box_testing::RecordingProgress progress;
    // The returned count alone would not show a damaged or misplaced block, so the bytes the box
    // received are compared with the image as well.
    ASSERT_EQ(s.box->SysDownload("APP", image.data(), 4096, &progress), 4096);
    EXPECT_EQ(s.usb.downloaded(), image);
    EXPECT_EQ(progress.calls().back(), "pos 14");
}

TEST(KestrinBoxWire, APollOfABoxThatStopsTakingPacketsGivesUpAtThePollsOwnTimeOut) {
    // Each packet takes twice the ordinary OUT time-out, so no send can finish in time. The poll
    // must fail after a single attempt and in less than one ordinary time-out, which shows that it
    // uses a shorter limit of its own.
    SimulatedBox stalled({.packetDelayMs = KestrinBox::kOutTimeoutMs * 2});
    ASSERT_TRUE(stalled.box->OpenBulkLink(true));
    // Taken after the open, so that the time spent there is not counted against the poll.
    const std::uint64_t before = stalled.clock.now();
    EXPECT_EQ(stalled.box->TryReadScreen(), KestrinBox::PollResult::Failed);
    EXPECT_EQ(Count(stalled.usb.traceTexts(), "OUT timeout"), 1);
    EXPECT_LT(stalled.clock.now() - before, KestrinBox::kOutTimeoutMs) << "simulated time the poll held the link";
}

}  // namespace
