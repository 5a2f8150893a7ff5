/*
 * Drives the battery refresh, the single Rx read and the Tx write against a simulated box and
 * battery, and compares their results with the messages shown to the user. A Tx goes in two parts:
 * PrepareBatteryTx turns typed text into a request or refuses it, and SendBatteryTx checks the
 * request's size again before it writes. The box's trace and the battery's recorded writes show
 * how far an operation got.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/byte_order.h"
#include "base/checksums.h"
#include "link/box_records.h"
#include "tests/workbench/tools/stop_at_step.h"
#include "tests/workbench/tools/shown_end.h"
#include "tests/workbench/tools/tool_bench.h"
#include "workbench/tools/battery_operations.h"

namespace {

using tool_testing::Shown;
using tool_testing::ToolBench;

TEST(BatteryRefresh, ReadsAndFormatsEveryRowAndKeepsFailedOnes) {
    ToolBench b;
    // The fault meets one read only, the first row's; the rows after it are still read, and the
    // second refresh below gets the temperature.
    b.battery.inject(sim::BatteryFault::NoReply);
    const auto texts = Shown(RefreshBatteryList(*b.box));
    // A failed row keeps its place as an empty value, so an index still names the same register.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_FALSE(texts[0]) << "the temperature read failed";
    EXPECT_EQ(texts[1], "12600");
    EXPECT_EQ(texts[5], "42");
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Reading register 0x08: I2C receive failed!"}));
    EXPECT_EQ(Shown(RefreshBatteryList(*b.box))[0], " 25");
    EXPECT_EQ(b.boxTexts().size(), 1u) << "a clean refresh says nothing";
}

TEST(BatteryCommandCode, ParsesAndSteps) {
    EXPECT_EQ(ParseCommandCode("0x16"), 0x16);
    EXPECT_EQ(ParseCommandCode("FF"), 0xFF);
    // 0x100 is 256, one more than a command code's single byte can hold.
    EXPECT_FALSE(ParseCommandCode("100"));
    EXPECT_FALSE(ParseCommandCode("zz"));
    // A step stops at either end instead of wrapping: 00 less 1 stays 00, ff plus 1 stays ff. A
    // moved code comes back as two lower-case digits without its prefix, so 0x10 less 1 gives 0f,
    // and text that doesn't parse comes back as it was.
    const struct {
        const char* text;
        int step;
        const char* result;
    } steps[] = {{"00", -1, "00"}, {"ff", 1, "ff"}, {"0a", 1, "0b"}, {"0x10", -1, "0f"}, {"A0", 1, "a1"}, {"?", 1, "?"}};
    for (const auto& s : steps) EXPECT_EQ(StepCommandCode(s.text, s.step), s.result) << s.text;
}

TEST(BatteryRx, ReadsByTheRegistersAccessKind) {
    ToolBench b;
    EXPECT_EQ(Shown(BatteryRx(*b.box, "0x16")), "c0 00 ") << "a word";
    EXPECT_EQ(Shown(BatteryRx(*b.box, "20")), "4b 65 73 74 72 69 6e ") << "a counted block: Kestrin";
    // The leading 9 is the count and isn't shown; the nine bytes after it are, with a line break
    // after the eighth.
    b.battery.setBlock(0x30, {9, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(Shown(BatteryRx(*b.box, "30")), "01 02 03 04 05 06 07 08 \r\n09 ") << "no row: a counted block";
    // Cleared so that the empty trace below proves the register was turned down without any
    // exchange, and without a message.
    b.usb.clearTrace();
    EXPECT_FALSE(Shown(BatteryRx(*b.box, "83"))) << "kind 5";
    EXPECT_TRUE(b.usb.trace().empty());
    EXPECT_TRUE(b.boxTexts().empty());
}

TEST(BatteryRx, RefusesBadCountsAndFailedReadsWithTheirTexts) {
    ToolBench b;
    b.battery.setBlock(0x31, {0});
    EXPECT_FALSE(Shown(BatteryRx(*b.box, "31")));
    b.battery.setBlock(0x32, {5, 1, 2, 3, 4, 5});
    // The block is well formed with 5 bytes; the fault makes its count arrive as 40, which is
    // refused like the 0 above.
    b.battery.inject(sim::BatteryFault::CountByte, 40);
    EXPECT_FALSE(Shown(BatteryRx(*b.box, "32")));
    b.battery.inject(sim::BatteryFault::NoReply);
    EXPECT_FALSE(Shown(BatteryRx(*b.box, "16")));
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Reading the length of 0x31: len is not correct!",
                                                       "Reading the length of 0x32: len is not correct!",
                                                       "Reading 0x16: I2C receive failed!"}));
    b.box->OpenBulkLink(false);
    EXPECT_FALSE(Shown(BatteryRx(*b.box, "16")));
    EXPECT_EQ(b.boxTexts().back(), "Box is not online");
}

TEST(BatteryTx, SendsTheHexBytesAndTheirPec) {
    ToolBench b;
    // Lets trace().front() below be the write's own packet.
    b.usb.clearTrace();
    const auto request = Shown(PrepareBatteryTx("3A", "0x20, 0x01\r\n"));
    ASSERT_TRUE(request);
    EXPECT_EQ(Shown(SendBatteryTx(*b.box, *request)), 0);
    ASSERT_EQ(b.battery.writes().size(), 1u);
    EXPECT_EQ(b.battery.writes()[0].first, 0x3A);
    EXPECT_EQ(b.battery.writes()[0].second, (std::vector<std::uint8_t>{0x20, 0x01}));
    const auto packet = b.usb.trace().front().bytes;
    // Two typed bytes and one PEC byte make 3.
    EXPECT_EQ(ReadU32Le(&packet[16]), 3u);
    // The PEC covers the whole SMBus message, so the address byte and the command come before the
    // typed bytes.
    const std::uint8_t covered[] = {0x16, 0x3A, 0x20, 0x01};
    EXPECT_EQ(packet[30], Crc8Table(covered));
    EXPECT_TRUE(b.boxTexts().empty()) << "a write made says nothing";
}

// Each typed token is one byte, or the text is refused with a message and nothing is written.
TEST(BatteryTx, WritesEveryTypedByteOrSaysWhyNone) {
    // 35 one-digit tokens are exactly the most a Tx takes; one more "1" at the end makes the 36
    // that is refused.
    std::string spaced35;
    for (int i = 0; i < 35; ++i) spaced35 += "1 ";
    struct Case {
        std::string code;
        std::string data;
        std::vector<std::uint8_t> written;
        const char* message;
    };
    // A null message marks a case that must be written. The 72 digits without a space are a single
    // token, so they fail as a bad byte, quoted in shortened form, and not as too many bytes.
    const Case cases[] = {
        {"3A", "1 2 3", {0x01, 0x02, 0x03}, nullptr},
        {"3A", "20 01 5", {0x20, 0x01, 0x05}, nullptr},
        {"3A", "0x20, 0x01\r\n", {0x20, 0x01}, nullptr},
        {"3A", spaced35, std::vector<std::uint8_t>(35, 0x01), nullptr},
        {"3A", "", {}, "No Tx data to send."},
        {"3A", " \r\n", {}, "No Tx data to send."},
        {"3A", "2g", {}, "Not a hex byte: 2g"},
        {"3A", "01 0x2g", {}, "Not a hex byte: 0x2g"},
        {"3A", "123", {}, "Not a hex byte: 123"},
        {"3A", std::string(72, '1'), {}, "Not a hex byte: 111111111111111111111111..."},
        {"3A", spaced35 + "1", {}, "Too many Tx bytes: 36, at most 35."},
        {"1FF", "01", {}, "Not a command code: 1FF"},
    };
    // A new bench for each case keeps its writes and messages apart from the others'.
    for (const Case& c : cases) {
        ToolBench b;
        const auto request = Shown(PrepareBatteryTx(c.code, c.data));
        if (request) Shown(SendBatteryTx(*b.box, *request));
        const auto writes = b.battery.writes();
        if (c.message == nullptr) {
            ASSERT_EQ(writes.size(), 1u) << c.data;
            EXPECT_EQ(writes[0].second, c.written) << c.data;
            EXPECT_TRUE(b.boxTexts().empty()) << c.data;
        } else {
            EXPECT_FALSE(request) << c.data;
            EXPECT_TRUE(writes.empty()) << c.data;
            EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{c.message})) << c.data;
        }
    }
}

TEST(BatteryTx, ARefusedOrUnsentWriteIsAnError) {
    ToolBench b;
    const auto request = Shown(PrepareBatteryTx("3A", "01"));
    ASSERT_TRUE(request);
    b.usb.inject({.fault = sim::Fault::Err, .tag = kTagI2c, .subCommand = i2c_command::kSmbusBlockWrite});
    EXPECT_EQ(Shown(SendBatteryTx(*b.box, *request)), -1);
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Writing 0x3A: I2C Send failed!"}));
    EXPECT_EQ(b.prompts.kinds().back(), platform::MessageKind::Error);
    // Counted here rather than taken as zero, so the later check concerns the oversized request
    // alone, whatever the refused write left behind.
    const auto writes = b.battery.writes().size();
    // Built by hand, past PrepareBatteryTx, so the limit has to be held by SendBatteryTx itself.
    EXPECT_EQ(Shown(SendBatteryTx(*b.box, {0x3A, std::vector<std::uint8_t>(36, 1)})), -1);
    EXPECT_EQ(b.boxTexts().back(), "Too many Tx bytes: 36, at most 35.");
    EXPECT_EQ(b.battery.writes().size(), writes);
    b.box->OpenBulkLink(false);
    EXPECT_EQ(Shown(SendBatteryTx(*b.box, *request)), -1);
    EXPECT_EQ(b.boxTexts().back(), "Box is not online");
}

TEST(BatteryReads, AStopEndsThemBeforeTheirNextExchangeAndSaysWhere) {
    ToolBench b;
    b.usb.clearTrace();
    {
        // The stop comes at the second step: 0x08 has been read and 0x09 has not been asked for.
        // The list ends there with one value, unlike a failed read, which leaves an empty row.
        tool_testing::StopAtStep stop(2);
        EXPECT_EQ(Shown(RefreshBatteryList(*b.box)).size(), 1u);
    }
    EXPECT_EQ(b.usb.trace().size(), 2u) << "one command and its reply";
    b.usb.clearTrace();
    {
        // A counted block takes two steps, its count and then its bytes; a stop between them gives
        // no result at all, not a partial one.
        tool_testing::StopAtStep stop(2);
        EXPECT_FALSE(Shown(BatteryRx(*b.box, "20"))) << "a counted block stopped after its count";
    }
    EXPECT_EQ(b.usb.trace().size(), 2u);
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Reading register 0x09: stopped.", "Reading 0x20: stopped."}));
    // A stop is shown as a warning, where a failed exchange is an error.
    EXPECT_EQ(b.prompts.kinds().back(), platform::MessageKind::Warning);
}

TEST(BatteryTx, AStopBeforeTheWriteLeavesItUnsent) {
    ToolBench b;
    const auto request = Shown(PrepareBatteryTx("3A", "01"));
    ASSERT_TRUE(request);
    // Armed after the request is made, so the first step it meets is the send's. The result is -1
    // as for a failed write; only the message tells the two apart.
    tool_testing::StopAtStep stop(1);
    EXPECT_EQ(Shown(SendBatteryTx(*b.box, *request)), -1);
    EXPECT_TRUE(b.battery.writes().empty());
    EXPECT_EQ(b.boxTexts(), (std::vector<std::string>{"Writing 0x3A: stopped."}));
}

}  // namespace
