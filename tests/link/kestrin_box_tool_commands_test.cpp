/*
 * Runs the box's tool commands against a simulated box: SMBus reads and writes through an attached
 * battery, memory reads in large transfers, and the loss of the HID link. The bulk tests start
 * from OpenBox, whose link is already open; the HID test connects for itself. Results are checked
 * at both ends, in what the call returns and in what the simulated box or battery recorded, so a
 * refused command can be shown to have sent nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/byte_order.h"
#include "sim/sim_smart_battery.h"
#include "tests/link/box_fixture.h"

namespace {

using box_testing::SimulatedBox;
using sim::Fault;

// The constructor uses EXPECT because gtest's fatal assertions cannot be used there; after a
// failed open the test body still runs.
struct OpenBox : SimulatedBox {
    OpenBox() { EXPECT_TRUE(box->OpenBulkLink(true)); }
};

TEST(KestrinBoxSmbus, ReadsTakeTheDataAndTheWordUpToThirtyFourBytes) {
    OpenBox s;
    sim::SimSmartBattery battery;
    s.usb.attachBattery(battery);
    BulkReadData out;
    ASSERT_EQ(s.box->SmbusBlockRead(0x20, 34, out), 0);
    // Byte 0 of a block read is the block's length, so the seven characters sit at 1 to 7.
    EXPECT_EQ(out.data[0], 7);
    EXPECT_EQ(std::string(out.data.begin() + 1, out.data.begin() + 8), "Kestrin");
    ASSERT_EQ(s.box->SmbusRegisterRead(0x08, 0, out), 0);
    // The word comes low byte first: A5 0B reads as 0x0BA5, which is 2981.
    EXPECT_EQ(ReadU16Le(out.data.data()), 2981);
    s.usb.clearTrace();
    EXPECT_EQ(s.box->SmbusBlockRead(0x20, 35, out), -1);
    EXPECT_EQ(s.box->I2cRead(0x35, 33, out), -1) << "plain I2C reads stay at 32";
    EXPECT_TRUE(s.usb.trace().empty());
}

TEST(KestrinBoxSmbus, AWriteWithAWrongPecIsRefused) {
    OpenBox s;
    sim::SimSmartBattery battery;
    s.usb.attachBattery(battery);
    std::uint8_t frame[3] = {0x01, 0x00, 0x00};  // select block 1 with a PEC of 0
    EXPECT_EQ(s.box->SmbusBlockWrite(0x48, 3, frame), -1);
    EXPECT_TRUE(battery.writes().empty());
}

TEST(KestrinBoxMemory, SysOneSendsLengthAndAddressAndReadsInTransfersOf2048) {
    OpenBox s;
    std::vector<std::uint8_t> memory(4096);
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(i * 13);
    s.usb.setMemory(0x78000, memory);
    s.usb.clearTrace();
    std::vector<std::uint8_t> out(4096);
    ASSERT_EQ(s.box->SysReadMemory(0x78000, out), 4096);
    EXPECT_EQ(out, memory);
    const auto trace = s.usb.trace();
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0].text, "OUT sys 1");
    // The length sits at offset 16 and the address at 20, both little-endian; the rest of the
    // packet must be zero.
    EXPECT_EQ(ReadU32Le(&trace[0].bytes[16]), 4096u);
    EXPECT_EQ(ReadU32Le(&trace[0].bytes[20]), 0x78000u);
    for (std::size_t i = 24; i < trace[0].bytes.size(); ++i) EXPECT_EQ(trace[0].bytes[i], 0) << i;
    EXPECT_EQ(trace[1].text, "IN 2048");
    EXPECT_EQ(trace[2].text, "IN 2048");
}

TEST(KestrinBoxMemory, AShortOrMissingAnswerFailsTheRead) {
    OpenBox s;
    std::vector<std::uint8_t> out(4096);
    // The answer breaks off inside the first 2048-byte transfer, exactly at its end, and one byte
    // before the end of the second.
    for (const std::size_t length : {std::size_t{100}, std::size_t{2048}, std::size_t{4095}}) {
        SCOPED_TRACE(length);
        s.usb.inject({.fault = Fault::WrongLength, .tag = kTagSys, .subCommand = sys_command::kReadMemory, .length = length});
        EXPECT_LT(s.box->SysReadMemory(0x78000, out), 0) << "the bytes read so far are no answer";
        EXPECT_EQ(s.box->SysGetInfo(), 0) << "the link is in step again";
    }
    s.usb.inject({.fault = Fault::Timeout, .tag = kTagSys, .subCommand = sys_command::kReadMemory});
    EXPECT_EQ(s.box->SysReadMemory(0x78000, out), usb_result::kTimeout);
    // The link is in step again: the next command gets its own answer.
    EXPECT_EQ(s.box->SysGetInfo(), 0);
    s.box->OpenBulkLink(false);
    EXPECT_EQ(s.box->SysReadMemory(0x78000, out), usb_result::kNoDevice);
}

TEST(KestrinBoxHidLost, MarkingTheLinkLostClearsTheFlagAndSetsModeMinusTwo) {
    sim::SimHidConfig hid;
    hid.reportLength = 512;
    hid.boxType = 0xC100;
    SimulatedBox s({}, hid);
    ASSERT_EQ(s.box->HidConnect(), 1);
    ASSERT_TRUE(s.box->IsHidConnected());
    // Only the link's own state changes here; the simulated box stays present, which is why the
    // later connect succeeds.
    s.box->MarkHidLost();
    EXPECT_FALSE(s.box->IsHidConnected());
    EXPECT_EQ(s.box->HidMode(), -2);
    EXPECT_EQ(s.box->HidConnect(), 1) << "a new connect finds the box again";
    s.box->HidClose();
}

}  // namespace
