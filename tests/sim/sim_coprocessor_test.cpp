/*
 * Sends framed requests to the simulated coprocessor and block accesses to the simulated smart
 * battery, and compares the raw reply bytes. A request is written whole and the reply is read back
 * with a length the test chooses; a longer read shows what the bus gives after the frame. The
 * flash tests depend on order, since the chip has to enter its programming mode and be unlocked
 * before it erases or programs.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "base/byte_order.h"
#include "sim/sim_coprocessor.h"
#include "sim/sim_smart_battery.h"

namespace {

using sim::CoprocessorFault;
using sim::SimCoprocessor;

// A request frame: length, checksum, command, payload.
std::vector<std::uint8_t> frame(std::uint8_t command, std::vector<std::uint8_t> payload = {}) {
    // The length counts the command and the payload; the checksum is their sum cut to a byte.
    // frame(1) is therefore {1, 1, 1}.
    std::vector<std::uint8_t> f{static_cast<std::uint8_t>(payload.size() + 1),
                                static_cast<std::uint8_t>(std::accumulate(payload.begin(), payload.end(), unsigned{command})),
                                command};
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

// In a reply byte 0 is the length, byte 1 the checksum and byte 2 the status: 0 for done, 1 for
// refused. Not usable where a missing reply is expected, as it requires the read to work.
std::vector<std::uint8_t> ask(SimCoprocessor& chip, const std::vector<std::uint8_t>& request, std::size_t n) {
    EXPECT_TRUE(chip.write(request.data(), request.size()));
    std::vector<std::uint8_t> reply(n);
    EXPECT_TRUE(chip.read(reply.data(), n));
    return reply;
}

// Builds a payload that starts with a little-endian address, followed by the data to program, if
// any.
std::vector<std::uint8_t> at(std::uint32_t address, std::vector<std::uint8_t> tail = {}) {
    std::vector<std::uint8_t> p(4);
    WriteU32Le(p.data(), address);
    p.insert(p.end(), tail.begin(), tail.end());
    return p;
}

TEST(SimCoprocessor, KeepsTheFlashRules) {
    SimCoprocessor chip;
    const std::vector<std::uint8_t> chunk(16, 0x0F);
    // In application mode the programmer refuses, and so it does before the unlock.
    EXPECT_EQ(ask(chip, frame(4), 3)[2], 1);
    // Command 2 leaves application mode. Command 4, refused just before, succeeds only after it
    // and unlocks the flash for commands 5, erase, and 7, program.
    ask(chip, frame(2), 4);
    EXPECT_EQ(ask(chip, frame(5, at(0x08004000)), 3)[2], 1) << "erase before the unlock";
    EXPECT_EQ(ask(chip, frame(4), 3), (std::vector<std::uint8_t>{1, 0, 0}));
    EXPECT_EQ(ask(chip, frame(5, at(0x08004200)), 3)[2], 1) << "not a page start";
    EXPECT_EQ(ask(chip, frame(5, at(0x08003C00)), 3)[2], 1) << "below the flash";
    // The flash starts at 0x08004000, so this writes from offset 0x10 of flash().
    EXPECT_EQ(ask(chip, frame(7, at(0x08004010, chunk)), 3)[2], 0);
    const std::vector<std::uint8_t> other(16, 0xF3);
    EXPECT_EQ(ask(chip, frame(7, at(0x08004010, other)), 3)[2], 0);
    // The second write goes over the first without an erase between: 0x0F & 0xF3 = 0x03.
    EXPECT_EQ(chip.flash()[0x10], 0x03) << "programming only clears bits";
    EXPECT_EQ(chip.flash()[0x0F], 0xFF);
    EXPECT_EQ(ask(chip, frame(5, at(0x08004000)), 3)[2], 0);
    EXPECT_EQ(chip.flash()[0x10], 0xFF) << "erased";
    EXPECT_EQ(ask(chip, frame(16), 19)[2], 1) << "no console in IAP mode";
}

TEST(SimCoprocessor, RepliesFrameTheirDataAndTheBusIdlesHighAfter) {
    SimCoprocessor chip({.address = 0x25, .chipId = 0x0181});
    // Length 4 covers the status and three data bytes, and the checksum is 0 + 0x01 + 0x81 + 0x12
    // = 0x94. The chip id comes high byte first, and the two bytes read past the frame are 0xFF.
    EXPECT_EQ(ask(chip, frame(0), 8), (std::vector<std::uint8_t>{4, 0x94, 0, 0x01, 0x81, 0x12, 0xFF, 0xFF}));
    auto bad = frame(1);
    bad[1] ^= 1;
    EXPECT_EQ(ask(chip, bad, 3)[2], 1) << "a request with a wrong checksum";
}

TEST(SimCoprocessor, OneShotFaultsShapeTheNextReplyOfTheirCommand) {
    SimCoprocessor chip;
    chip.inject({CoprocessorFault::BadChecksum, 1});
    // Each fault waits for its own command: this one is for command 0 and stays armed while
    // command 1 uses up the bad checksum.
    chip.inject({CoprocessorFault::CountByte, 0, 0x40});
    // The right checksum is 0 + 1 = 1, as the later reply shows; the fault turns it into 2.
    EXPECT_EQ(ask(chip, frame(1), 4), (std::vector<std::uint8_t>{2, 2, 0, 1}));
    EXPECT_EQ(ask(chip, frame(0), 6)[0], 0x40);
    EXPECT_EQ(ask(chip, frame(1), 4), (std::vector<std::uint8_t>{2, 1, 0, 1})) << "once only";
    chip.inject({CoprocessorFault::NoReply, 1});
    const auto request = frame(1);
    // The request is accepted as usual; only the read that follows fails.
    ASSERT_TRUE(chip.write(request.data(), request.size()));
    std::uint8_t reply[4];
    EXPECT_FALSE(chip.read(reply, sizeof reply));
}

TEST(SimSmartBattery, ReadsEndInThePecAndDataAreasFollowTheSelect) {
    sim::SimSmartBattery battery;
    // Two data bytes and the PEC. The longer read below returns the same PEC in the same place and
    // 0xFF after it.
    const auto word = battery.readBlock(0x08, 3);
    ASSERT_TRUE(word);
    EXPECT_EQ(ReadU16Le(word->data()), 2981);
    const auto more = battery.readBlock(0x08, 5);
    EXPECT_EQ((*more)[2], (*word)[2]) << "the PEC";
    EXPECT_EQ((*more)[3], 0xFF);
    // Select block 2 of 0x48/0x49 with its PEC.
    std::uint8_t select[3] = {2, 0, 0};
    // Tries every PEC until the battery accepts one, so the test needs no CRC of its own. Refused
    // writes are not recorded, hence the single entry expected afterwards.
    for (int pec = 0; pec < 256; ++pec) {
        select[2] = static_cast<std::uint8_t>(pec);
        if (battery.writeBlock(0x48, select, 3)) break;
    }
    ASSERT_EQ(battery.writes().size(), 1u) << "exactly one PEC is right";
    // 34 bytes are the count of 32, the data and the PEC. Block 2 starts at 2 * 32 = 64 of the
    // area, which is the byte expected first.
    const auto block = battery.readBlock(0x49, 34);
    EXPECT_EQ((*block)[0], 32);
    EXPECT_EQ((*block)[1], sim::SimSmartBattery::areaByte(0x49, 64));
}

}  // namespace
