/*
 * Drives the bulk USB side of the box against a simulated bus: first opening and closing the link,
 * then the sys, I2C, SMBus and SWD commands. Each test builds its own simulated box, arms a fault
 * before the command it is to hit, and checks the return code and, where the wire matters, the
 * trace of OUT and IN transfers. An armed fault is spent on one match, so repeating a command
 * shows whether the link is still in step. The codes keep causes apart: 0 is success, -1 a refusal
 * or a bad reply, and usb_result values are transport failures.
 */
#include <gtest/gtest.h>

#include <array>

#include "base/byte_order.h"
#include "base/checksums.h"
#include "sim/i2c_peer.h"
#include "sim/sim_smart_battery.h"
#include "tests/link/box_fixture.h"

namespace {

using box_testing::SimulatedBox;
using sim::Fault;

TEST(KestrinBoxOpen, NoBoxMeansNoLinkAndEveryBusCommandRefuses) {
    sim::SimBoxConfig config;
    config.state = sim::BusState::Absent;
    SimulatedBox s(config);
    KestrinBox& box = *s.box;
    EXPECT_FALSE(box.OpenBulkLink(true));
    EXPECT_FALSE(box.IsBulkOpen());
    BulkReadData out;
    const std::uint8_t data[4] = {1, 2, 3, 4};
    // With no link open the bus commands give -1, not a usb_result code, and do so before any
    // transfer, as the empty trace shows.
    EXPECT_EQ(box.I2cRead(0x16, 4, out), -1);
    EXPECT_EQ(box.I2cWrite(0x16, 4, data), -1);
    EXPECT_EQ(box.SwdCommand0(), -1);
    EXPECT_EQ(box.SwdRead(0x20000000, out, 4), -1);
    EXPECT_EQ(box.SwdWrite(0x20000000, data, 4), -1);
    EXPECT_EQ(box.SwdCommand5(), -1);
    EXPECT_TRUE(s.usb.trace().empty()) << "nothing went on the wire";
}

TEST(KestrinBoxOpen, ReadyOnlyAfterOpenClaimAndInformation) {
    SimulatedBox s;
    KestrinBox& box = *s.box;
    ASSERT_TRUE(box.OpenBulkLink(true));
    EXPECT_TRUE(box.IsBulkOpen());
    // An open handle is not enough: ready also needs an information reply, which brings the block
    // size a download depends on.
    EXPECT_FALSE(box.IsBulkReady());
    ASSERT_EQ(box.SysGetInfo(), 0);
    EXPECT_TRUE(box.IsBulkReady());
    EXPECT_EQ(box.BoxInfo().Mode(), 1);
    EXPECT_EQ(box.BoxInfo().Version(), 16);
    EXPECT_EQ(box.BoxInfo().DeviceId(), 0x341F);
    EXPECT_EQ(box.BoxInfo().BlockSize(), 1024);
    // The result tells whether the link is open afterwards, so false is the normal answer to a
    // close.
    EXPECT_FALSE(box.OpenBulkLink(false));
    EXPECT_FALSE(box.IsBulkReady());
    EXPECT_EQ(box.BoxInfo().DeviceId(), 0x341F) << "kept after close";
}

TEST(KestrinBoxOpen, ARefusedClaimClosesTheHandle) {
    SimulatedBox s;
    s.usb.inject({Fault::ClaimRefused});
    EXPECT_FALSE(s.box->OpenBulkLink(true));
    EXPECT_FALSE(s.box->IsBulkOpen());
    EXPECT_EQ(s.box->LastOpenError(), usb_result::kBusy);
    // SysGetInfo on a closed link gives kNoDevice, where the bus commands give -1.
    EXPECT_EQ(s.box->SysGetInfo(), usb_result::kNoDevice);
    // The refusal was armed once, so this claim succeeds. It could not be tried afresh if the
    // failed open had left its handle behind.
    EXPECT_TRUE(s.box->OpenBulkLink(true));
}

TEST(KestrinBoxOpen, TheLinkGenerationRisesAtEachOpenAndEachClose) {
    SimulatedBox s;
    KestrinBox& box = *s.box;
    // Counted from a start value, as the first number itself is no part of the rule. The steps are
    // +1 for the open, +2 for the reopen (a close and an open), +1 for the close, and nothing for
    // a second close or a failed open.
    const std::uint32_t start = box.LinkGeneration();
    ASSERT_TRUE(box.OpenBulkLink(true));
    EXPECT_EQ(box.LinkGeneration(), start + 1);
    ASSERT_TRUE(box.OpenBulkLink(true)) << "closed and opened again";
    EXPECT_EQ(box.LinkGeneration(), start + 3);
    box.OpenBulkLink(false);
    EXPECT_EQ(box.LinkGeneration(), start + 4);
    box.OpenBulkLink(false);
    EXPECT_EQ(box.LinkGeneration(), start + 4) << "already closed";
    s.usb.unplug();
    EXPECT_FALSE(box.OpenBulkLink(true));
    EXPECT_EQ(box.LinkGeneration(), start + 4) << "never opened";
    EXPECT_EQ(box.LastOpenError(), usb_result::kNotFound);
}

TEST(KestrinBoxOpen, AnOpenRefusedUnderTheApplicationIdKeepsThatReason) {
    SimulatedBox s;
    s.usb.unplug();
    // Armed while the box is unplugged, so that the arrival below finds it. One refusal is set:
    // the first open meets it and the second gets through.
    s.usb.inject({.fault = Fault::RefusedAfterArrival, .refusals = 1, .code = usb_result::kAccess});
    s.usb.plugIn();
    EXPECT_FALSE(s.box->OpenBulkLink(true));
    EXPECT_EQ(s.box->LastOpenError(), usb_result::kAccess) << "not the boot loader id's not-found";
    EXPECT_TRUE(s.box->OpenBulkLink(true));
    // A successful open clears the earlier error.
    EXPECT_EQ(s.box->LastOpenError(), 0);
}

TEST(KestrinBoxOpen, TheBootLoaderIdIsOpenedToo) {
    sim::SimBoxConfig config;
    config.state = sim::BusState::BootLoader;
    SimulatedBox s(config);
    ASSERT_TRUE(s.box->OpenBulkLink(true));
    ASSERT_EQ(s.box->SysGetInfo(), 0);
    // Mode 0 is the boot loader; the application answered 1 in the test above.
    EXPECT_EQ(s.box->BoxInfo().Mode(), 0);
}

TEST(KestrinBoxOpen, TheDescriptionNamesOnlyTheDescribedDevice) {
    SimulatedBox plain;
    plain.box->OpenBulkLink(true);
    EXPECT_EQ(plain.box->UsbDescription(), "");

    sim::SimBoxConfig config;
    config.describedDevice = true;
    SimulatedBox described(config);
    described.box->OpenBulkLink(true);
    // A tab ends each part, the last one included, so code that splits the text gets an empty
    // piece at the end.
    EXPECT_EQ(described.box->UsbDescription(), "Speed_480M\tManufacturer:Sim Maker\tProduct:Sim Handset\t");
}

// Every status command with every fault: its own result, and the next command unharmed.
TEST(KestrinBoxCommands, FaultsGiveTheirOwnResults) {
    struct Case {
        const char* name;
        Fault fault;
        int expected;
    };
    const Case cases[] = {
        {"transfer error", Fault::TransferError, usb_result::kIo},
        {"time-out", Fault::Timeout, usb_result::kTimeout},
        {"err", Fault::Err, -1},
        {"late reply", Fault::LateReply, usb_result::kTimeout},
    };
    struct Command {
        const char* name;
        std::uint32_t sub;
        int (*run)(KestrinBox&);
    };
    const Command commands[] = {
        {"sys 0", 0, [](KestrinBox& b) { return b.SysEnterIap(); }},
        {"sys 3", 3, [](KestrinBox& b) { return b.SysReset(); }},
        {"sys 4", 4, [](KestrinBox& b) { return b.SysGetInfo(); }},
        {"sys 5", 5, [](KestrinBox& b) { return b.SysCommand5(1); }},
    };
    for (const Case& c : cases) {
        for (const Command& cmd : commands) {
            SCOPED_TRACE(std::string(c.name) + " on " + cmd.name);
            sim::SimBoxConfig config;
            // The enter-IAP and reset commands make the box leave the bus. The long delay keeps it
            // there, so the information command after them still has a box to answer it.
            config.leaveDelayMs = 1000000;
            SimulatedBox s(config);
            ASSERT_TRUE(s.box->OpenBulkLink(true));
            // Tag and sub-command pick the command to hit, so the open before it is not disturbed.
            s.usb.inject({c.fault, kTagSys, cmd.sub});
            EXPECT_EQ(cmd.run(*s.box), c.expected);
            // For "sys 4" this is the same command again, which shows the fault is spent. After a
            // late reply it also shows that the old answer is not taken for this one.
            EXPECT_EQ(s.box->SysGetInfo(), 0);
        }
    }
}

TEST(KestrinBoxCommands, OkMustBeFollowedByTwoZeroBytes) {
    // Read from the lowest byte up, 0x6F 0x6B are the letters "ok". 0x00016B6F has a 1 in the
    // third byte and 0x01006B6F in the fourth, so a check of the two letters alone would wrongly
    // pass both.
    const std::pair<std::uint32_t, int> cases[] = {{kReplyOk, 0}, {0x00016B6Fu, -1}, {0x01006B6Fu, -1}, {kReplyErr, -1}};
    for (const auto& [status, expected] : cases) {
        SCOPED_TRACE(status);
        SimulatedBox s;
        s.box->OpenBulkLink(true);
        sim::Injection injection{Fault::StatusWord, kTagSys, sys_command::kCommand5};
        injection.status = status;
        s.usb.inject(injection);
        EXPECT_EQ(s.box->SysCommand5(0), expected);
    }
}

TEST(KestrinBoxCommands, AShortInformationReplyIsRefused) {
    SimulatedBox s;
    s.box->OpenBulkLink(true);
    // The reply has 40 bytes instead of 64. It must not make the link ready, even though some of
    // its fields did arrive.
    s.usb.inject({Fault::WrongLength, kTagSys, sys_command::kInfo, false, 0, 40});
    EXPECT_EQ(s.box->SysGetInfo(), -1);
    EXPECT_FALSE(s.box->IsBulkReady());
}

TEST(KestrinBoxCommands, ALateReplyIsDrainedNotTakenForTheNextAnswer) {
    SimulatedBox s;
    s.box->OpenBulkLink(true);
    s.box->SysGetInfo();
    s.usb.inject({Fault::LateReply, kTagSys, sys_command::kTelemetry});
    s.usb.clearTrace();
    EXPECT_EQ(s.box->TryReadScreen(), KestrinBox::PollResult::Failed);
    // The first time-out is the command's own. The three 64-byte reads then take the late reply
    // off the pipe, and the last time-out tells the drain that nothing more is coming.
    EXPECT_EQ(s.usb.traceTexts(), (std::vector<std::string>{"OUT sys 7", "IN timeout", "IN 64", "IN 64", "IN 64",
                                                            "IN timeout"}))
        << "the reply 50 ms late is drained at once";
    s.usb.clearTrace();
    ASSERT_EQ(s.box->SysGetInfo(), 0);
    // The very first read brings the right answer. Without the drain it would have been the first
    // packet of the late reply.
    EXPECT_EQ(s.usb.traceTexts(), (std::vector<std::string>{"OUT sys 4", "IN ok 64"}));
    EXPECT_EQ(s.box->BoxInfo().BlockSize(), 1024);
}

// A memory on the I2C bus: a read gives back what the last write left.
class I2cMemory final : public sim::I2cPeer {
public:
    explicit I2cMemory(std::uint8_t address) : address_(address) {}
    std::uint8_t address() const override { return address_; }
    bool write(const std::uint8_t* data, std::size_t length) override {
        // Replaces the old content, so a shorter write leaves no tail of a longer one.
        bytes_.assign(data, data + length);
        return true;
    }
    bool read(std::uint8_t* out, std::size_t length) override {
        // Bytes past the last write read as 0xFF, so a read longer than the write still succeeds
        // but can be told from real data.
        for (std::size_t i = 0; i < length; ++i) out[i] = i < bytes_.size() ? bytes_[i] : 0xFF;
        return true;
    }

private:
    std::uint8_t address_;
    std::vector<std::uint8_t> bytes_;
};

TEST(KestrinBoxCommands, BusDataIsBoundedAndRoundTrips) {
    SimulatedBox s;
    I2cMemory memory(0x16);
    s.usb.attachI2c(memory);
    s.box->OpenBulkLink(true);
    s.usb.clearTrace();
    // One byte more than the 36 a write may carry; a read may ask for 32.
    std::array<std::uint8_t, 37> data{};
    // The values run from 1 to 37, so a reply left at zeros or moved by one byte cannot pass for
    // the data.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i + 1);
    BulkReadData out;
    EXPECT_EQ(s.box->I2cWrite(0x16, 37, data.data()), -1);
    EXPECT_EQ(s.box->SwdWrite(0x20000000, data.data(), 37), -1);
    EXPECT_EQ(s.box->SmbusBlockWrite(0x44, 37, data.data()), -1);
    EXPECT_EQ(s.box->I2cRead(0x16, 33, out), -1);
    EXPECT_EQ(s.box->SwdRead(0x20000000, out, 33), -1);
    EXPECT_TRUE(s.usb.trace().empty()) << "refused before the wire";

    // Both limits themselves are allowed. The read gives back the first 32 of the 36 bytes
    // written, and word holds the count.
    ASSERT_EQ(s.box->I2cWrite(0x16, 36, data.data()), 0);
    ASSERT_EQ(s.box->I2cRead(0x16, 32, out), 0);
    EXPECT_TRUE(std::equal(out.data.begin(), out.data.end(), data.begin()));
    EXPECT_EQ(out.word, 32);
    ASSERT_EQ(s.box->SwdWrite(0x20000000, data.data(), 8), 0);
    ASSERT_EQ(s.box->SwdRead(0x20000000, out, 8), 0);
    EXPECT_EQ(out.data[7], 8);
    // The last trace entry is the reply, so the one before it is the SwdRead packet.
    const auto packet = s.usb.trace().at(s.usb.trace().size() - 2).bytes;
    EXPECT_EQ(ReadU32Le(&packet[bulk_packet::kTag]), kTagSwd);
    EXPECT_EQ(ReadU32Le(&packet[bulk_packet::kSubCommand]), 1u);
    EXPECT_EQ(ReadU32Le(&packet[bulk_packet::kParam1]), 0x20000000u);
    EXPECT_EQ(ReadU32Le(&packet[bulk_packet::kLength]), 8u);
}

// An "err" reply is 64 bytes long like an answer: a read must not take its zeros for data.
TEST(KestrinBoxCommands, ABusCommandAnsweredErrFailsAndTheNextIsAnswered) {
    // Static, because the lambdas below become plain function pointers and so cannot capture a
    // local.
    static constexpr std::uint8_t kData[4] = {1, 2, 3, 4};
    struct Command {
        const char* name;
        std::uint32_t tag;
        std::uint32_t sub;
        int (*run)(KestrinBox&);
    };
    const Command commands[] = {
        {"i2c read", kTagI2c, 8, [](KestrinBox& b) { BulkReadData out; return b.I2cRead(0x16, 4, out); }},
        {"i2c write", kTagI2c, 7, [](KestrinBox& b) { return b.I2cWrite(0x16, 4, kData); }},
        {"smbus register read", kTagI2c, 1,
         [](KestrinBox& b) { BulkReadData out; return b.SmbusRegisterRead(0x16, 0, out); }},
        {"smbus block read", kTagI2c, 6,
         [](KestrinBox& b) { BulkReadData out; return b.SmbusBlockRead(0x44, 4, out); }},
        {"smbus block write", kTagI2c, 5,
         [](KestrinBox& b) {
             // The battery takes a write only with its PEC.
             std::array<std::uint8_t, 5> data{1, 2, 3, 4};
             // AppendSmbusPec changes data and gives the new length. Both arguments are worked out
             // before the call, so the PEC is in place whichever comes first.
             return b.SmbusBlockWrite(0x44, static_cast<std::uint32_t>(AppendSmbusPec(0x44, data, 4)), data.data());
         }},
        {"swd 0", kTagSwd, 0, [](KestrinBox& b) { return b.SwdCommand0(); }},
        {"swd 5", kTagSwd, 5, [](KestrinBox& b) { return b.SwdCommand5(); }},
        {"swd read", kTagSwd, 1, [](KestrinBox& b) { BulkReadData out; return b.SwdRead(0x20000000, out, 4); }},
        {"swd write", kTagSwd, 2, [](KestrinBox& b) { return b.SwdWrite(0x20000000, kData, 4); }},
    };
    for (const Command& cmd : commands) {
        SCOPED_TRACE(cmd.name);
        SimulatedBox s;
        I2cMemory memory(0x16);
        sim::SimSmartBattery battery;
        s.usb.attachI2c(memory);
        s.usb.attachBattery(battery);
        ASSERT_TRUE(s.box->OpenBulkLink(true));
        s.usb.inject({Fault::Err, cmd.tag, cmd.sub});
        EXPECT_EQ(cmd.run(*s.box), -1);
        // The same command again, now answered by the attached memory or battery. The I2C read
        // succeeds on a memory never written to, as that gives 0xFF bytes.
        EXPECT_EQ(cmd.run(*s.box), 0);
    }
}

// No device answers an address nobody has: every bus command there fails.
TEST(KestrinBoxCommands, ABusCommandToAnAbsentDeviceFails) {
    SimulatedBox s;
    // The link is open here, so the failures below come from the missing I2C device and not from
    // the closed-link check.
    ASSERT_TRUE(s.box->OpenBulkLink(true));
    static constexpr std::uint8_t kData[4] = {1, 2, 3, 4};
    BulkReadData out;
    EXPECT_EQ(s.box->I2cWrite(0x16, 4, kData), -1);
    EXPECT_EQ(s.box->I2cRead(0x16, 4, out), -1);
    EXPECT_EQ(s.box->SmbusRegisterRead(0x16, 0, out), -1) << "no battery";
    EXPECT_EQ(s.box->SmbusBlockRead(0x44, 4, out), -1);
    EXPECT_EQ(s.box->SmbusBlockWrite(0x44, 4, kData), -1);
}

TEST(KestrinBoxCommands, AReadWithAShortReplyIsRefused) {
    SimulatedBox s;
    s.box->OpenBulkLink(true);
    // The reply is refused for its length of 40, although just 4 data bytes are asked for.
    s.usb.inject({Fault::WrongLength, kTagI2c, 8, false, 0, 40});
    BulkReadData out;
    EXPECT_EQ(s.box->I2cRead(0x16, 4, out), -1);
}

}  // namespace
